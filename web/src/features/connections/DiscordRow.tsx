import { Unlink } from "lucide-react";
import { useState } from "react";
import { serviceApi, type Connections } from "@/service";
import { copyWithToast, useAction } from "@/state";
import { Badge, Button, Row } from "@/ui";
import { DiscordMark } from "./DiscordMark";
import { useUnlink, VisibleSwitch, type RowProps } from "./rowParts";

/** What linking earns, until it has been given. */
function rewardTag({ discord, linkReward }: Connections): string | null {
  if (discord?.rewarded) return null;
  if (linkReward?.cosmeticId) return "Exclusive cape";
  return linkReward?.coins ? `+${linkReward.coins} coins` : null;
}

export function DiscordRow({ connections, onChanged }: RowProps) {
  const { discord } = connections;
  const [code, setCode] = useState<string | null>(null);
  const { run, busy } = useAction();
  const { unlink, busy: unlinking } = useUnlink(onChanged);
  const lead = <DiscordMark size={22} className="cx-lead discord" />;

  if (discord?.linked)
    return (
      <Row lead={lead} title={<span data-no-i18n>{discord.name || "Discord"}</span>} hint="Use /profile in our server">
        <VisibleSwitch kind="discord" visible={discord.visible} onChanged={onChanged} />
        <Button size="sm" icon={Unlink} busy={unlinking} onClick={() => void unlink(serviceApi.discordUnlink)}>
          Unlink
        </Button>
      </Row>
    );

  const reward = rewardTag(connections);
  const getCode = () => run("Couldn't generate a code", async () => setCode((await serviceApi.discordCode()).code));
  const copy = () => copyWithToast(`/link ${code}`, "Copied", "Paste it in Discord. It expires in 10 minutes.");
  return (
    <Row
      lead={lead}
      title={
        <>
          <span data-no-i18n>Discord</span> {reward && <Badge tone="accent">{reward}</Badge>}
        </>
      }
      hint={code ? "Type this in our Discord. It expires in 10 minutes." : "Get a code and use /link in our Discord"}
    >
      {code ? (
        <button type="button" className="cx-code" title="Copy" onClick={() => void copy()}>
          <span data-no-i18n>{`/link ${code}`}</span>
        </button>
      ) : (
        <Button size="sm" variant="primary" busy={busy} onClick={() => void getCode()}>
          Link
        </Button>
      )}
    </Row>
  );
}

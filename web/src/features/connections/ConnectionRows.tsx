import { Radio, Unlink } from "lucide-react";
import { useState } from "react";
import { ignore } from "@/lib";
import { serviceApi, type Connections, type StreamConnection, type StreamProvider } from "@/service";
import { appStore, copyWithToast, openLink, toast, useAction } from "@/state";
import { Badge, Button, Row, Spinner, Toggle } from "@/ui";
import { DiscordMark } from "./DiscordMark";
import { PROVIDER_NAMES } from "./providers";

interface RowProps {
  connections: Connections;
  onChanged(): unknown;
}

function VisibleSwitch({ kind, visible, onChanged }: { kind: string; visible: boolean; onChanged(): unknown }) {
  const change = (on: boolean) => serviceApi.connectionVisible(kind, on).then(onChanged, onChanged);
  const label = visible ? "Shown on your profile. Click to hide it." : "Hidden from your profile. Click to show it.";
  return (
    <span title={label}>
      <Toggle label={label} checked={visible} onChange={(on) => void change(on)} />
    </span>
  );
}

function useUnlink(onChanged: () => unknown) {
  const { run, busy } = useAction();
  const unlink = (send: () => Promise<unknown>) =>
    run("Couldn't unlink it", async () => {
      await send();
      await appStore.getState().refreshUser().catch(ignore);
      await onChanged();
    });
  return { unlink, busy };
}

export function DiscordRow({ connections, onChanged }: RowProps) {
  const { discord, linkReward } = connections;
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

  const reward = discord?.rewarded
    ? null
    : linkReward?.cosmeticId
      ? "Exclusive cape"
      : linkReward?.coins
        ? `+${linkReward.coins} coins`
        : null;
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
        <button type="button" className="cx-code" title="Copy" onClick={() => void copy()} data-no-i18n>
          {`/link ${code}`}
        </button>
      ) : (
        <Button size="sm" variant="primary" busy={busy} onClick={() => void getCode()}>
          Link
        </Button>
      )}
    </Row>
  );
}

function LinkedStream({ stream, onChanged }: { stream: StreamConnection; onChanged(): unknown }) {
  const { unlink, busy } = useUnlink(onChanged);
  const { provider, displayName, url, visible, live, liveTitle } = stream;
  const hint = live ? (
    <span className="cx-live">
      <Radio size={12} /> {liveTitle ? `Live now · ${liveTitle}` : "Live now"}
    </span>
  ) : (
    <span data-no-i18n>{url.replace(/^https:\/\//, "")}</span>
  );
  return (
    <Row
      lead={
        <span className={`cx-lead ${provider}`} data-no-i18n>
          {PROVIDER_NAMES[provider][0]}
        </span>
      }
      title={<span data-no-i18n>{displayName}</span>}
      hint={hint}
    >
      <VisibleSwitch kind={provider} visible={visible} onChanged={onChanged} />
      <Button
        size="sm"
        icon={Unlink}
        busy={busy}
        onClick={() => void unlink(() => serviceApi.unlinkConnection(provider))}
      >
        Unlink
      </Button>
    </Row>
  );
}

export function StreamRow({ provider, connections, onChanged }: RowProps & { provider: StreamProvider }) {
  const { run, busy } = useAction();
  const linked = connections.connections?.find((stream) => stream.provider === provider);
  if (linked) return <LinkedStream stream={linked} onChanged={onChanged} />;

  const name = PROVIDER_NAMES[provider];
  const available = connections.available?.[provider];
  const link = () =>
    run(`Couldn't link ${name}`, async () => {
      openLink((await serviceApi.connect(provider)).url);
      toast("Finish in your browser", `Sign in to ${name} there. It shows up here as soon as you're done.`);
    });
  return (
    <Row
      lead={
        <span className={`cx-lead ${provider}`} data-no-i18n>
          {name[0]}
        </span>
      }
      title={<span data-no-i18n>{name}</span>}
      hint={available === false ? "Coming soon" : "Show your channel and when you're live"}
    >
      {busy && <Spinner />}
      <Button size="sm" disabled={available !== true || busy} onClick={() => void link()}>
        Link
      </Button>
    </Row>
  );
}

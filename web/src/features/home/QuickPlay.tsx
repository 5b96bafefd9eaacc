import { Zap } from "lucide-react";
import { orvel, type ServerStatus } from "@/bridge";
import { translate } from "@/i18n";
import type { ListedServer } from "@/service";
import { appStore, go, startGame, useApp, useLoad } from "@/state";
import { Card, Picture, StatusDot } from "@/ui";
import "./quick-play.css";

const MAX_SERVERS = 8;

function play(server: string) {
  const { game, version } = appStore.getState();
  if (game.phase !== "preparing") void startGame(version, { server });
}

/** Translated here: a table row holds no line break, so the document's translator cannot take the whole tooltip. */
function tooltipOf({ name, address }: ListedServer, status: ServerStatus | undefined): string {
  const playing = status?.online ? ` · ${translate(`${status.players ?? 0} playing`)}` : "";
  return `${name} · ${address}${playing}\n${translate("Click to play")}`;
}

function ServerButton({ server }: { server: ListedServer }) {
  const { name, address } = server;
  const { data: status } = useLoad(() => orvel.servers.ping(address), { key: address });
  const favicon = status?.online && status.favicon;
  return (
    <button
      type="button"
      className="quickplay-server"
      data-no-i18n
      aria-label={name}
      title={tooltipOf(server, status)}
      onClick={() => play(address)}
    >
      <Picture src={favicon || undefined} fallback={<span data-no-i18n>{name.charAt(0).toUpperCase()}</span>} />
      {status && <StatusDot on={status.online} />}
    </button>
  );
}

/** One click into a listed server, the official ones first. */
export function QuickPlay() {
  const listed = useApp((state) => state.bootstrap?.servers) ?? [];
  const servers = [...listed.filter(({ official }) => official), ...listed.filter(({ official }) => !official)];
  if (servers.length === 0) return null;
  return (
    <Card className="quickplay" data-tour="quickplay">
      <button type="button" className="quickplay-label eyebrow" title="All servers" onClick={() => go("servers")}>
        <Zap size={12} fill="currentColor" />
        Quick play
      </button>
      <div className="quickplay-servers">
        {servers.slice(0, MAX_SERVERS).map((server) => (
          <ServerButton key={server.id} server={server} />
        ))}
      </div>
    </Card>
  );
}

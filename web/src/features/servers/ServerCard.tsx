import { MonitorDown, Star, Trash2 } from "lucide-react";
import { memo } from "react";
import { orvel } from "@/bridge";
import { named } from "@/i18n";
import { clamp } from "@/lib";
import type { ListedServer } from "@/service";
import { toast, toastError } from "@/state";
import { Badge, Card, classes, IconButton, Progress } from "@/ui";
import { ifOnline, type Status } from "./listing";
import {
  Address,
  Backdrop,
  BridgeBadge,
  JoinButton,
  Latency,
  Message,
  ServerIcon,
  StatusLine,
  type ServerProps,
} from "./parts";

const MIN_FILL_PERCENT = 2;

interface ServerCardProps extends ServerProps {
  favorite: boolean;
  onToggleFavorite(address: string): void;
  /** Only for a server that the player added. */
  onRemove?: (server: ListedServer) => void;
}

function fillPercent(status?: Status): number {
  const { players, max } = ifOnline(status) ?? {};
  return clamp(players && max ? (100 * players) / max : 0, MIN_FILL_PERCENT, 100);
}

function makeShortcut({ name, address }: ListedServer) {
  orvel.app
    .serverShortcut(name, address)
    .then(
      () => toast("Shortcut on your desktop", `Double-click it to join ${named(name)}.`),
      toastError("Couldn't make the shortcut"),
    );
}

/** Kept as it is while its server, status and pin are, so that an answer renders its own card and not the list. */
export const ServerCard = memo(function ServerCard({
  server,
  status,
  favorite,
  onToggleFavorite,
  onRemove,
}: ServerCardProps) {
  return (
    <Card className="servers-card" aria-label={named(server.name)}>
      <Backdrop server={server} status={status} />
      <div className="servers-card-head">
        <ServerIcon server={server} status={status} size={52} />
        <div className="grow">
          {/* A server that the player added is named after its address. */}
          <h3 className={classes("ellipsis", onRemove && "sensitive")} title={server.name} data-no-i18n>
            {server.name}
          </h3>
          <Address address={server.address} />
        </div>
        <IconButton
          size="xs"
          variant="subtle"
          className="servers-star"
          icon={Star}
          label={favorite ? `Remove ${named(server.name)} from favorites` : `Pin ${named(server.name)} to the top`}
          aria-pressed={favorite}
          onClick={() => onToggleFavorite(server.address)}
        />
        <IconButton
          size="xs"
          variant="subtle"
          icon={MonitorDown}
          label={`Add a desktop shortcut that opens Orvel and joins ${named(server.name)}`}
          onClick={() => makeShortcut(server)}
        />
      </div>
      <Message server={server} status={status} />
      <div className="servers-tags">
        {server.bridge && <BridgeBadge />}
        {[server.region, ...server.tags].map((tag, index) => (
          <Badge key={index}>{tag}</Badge>
        ))}
      </div>
      <Progress percent={fillPercent(status)} label={`Players on ${named(server.name)}`} />
      <div className="inline">
        <StatusLine status={status} />
        <Latency status={status} />
        <span className="grow" />
        {onRemove && <IconButton size="sm" danger icon={Trash2} label="Remove" onClick={() => onRemove(server)} />}
        <JoinButton server={server} size="sm" aria-label={`Join ${named(server.name)}`}>
          Join
        </JoinButton>
      </div>
    </Card>
  );
});

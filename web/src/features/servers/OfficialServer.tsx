import { named } from "@/i18n";
import { Badge, Card } from "@/ui";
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

export function OfficialServer({ server, status }: ServerProps) {
  return (
    <Card className="servers-hero">
      <Backdrop server={server} status={status} />
      <ServerIcon server={server} status={status} size={96} />
      <div className="grow">
        <div className="inline">
          <Badge tone="accent">Official server</Badge>
          <Badge>{server.region}</Badge>
          {server.bridge && <BridgeBadge />}
        </div>
        <h2 data-no-i18n>{server.name}</h2>
        <Message server={server} status={status} />
        <div className="inline servers-facts">
          <StatusLine status={status} />
          <Latency status={status} />
          <Address address={server.address} />
        </div>
      </div>
      <JoinButton server={server} size="lg">{`Play on ${named(server.name)}`}</JoinButton>
    </Card>
  );
}

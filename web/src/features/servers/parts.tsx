/** What the official server's banner and the cards have in common. */
import { Copy, Play, Sparkles } from "lucide-react";
import { copyText } from "@/lib";
import { formatCount, type ListedServer } from "@/service";
import { appStore, go, startGame, toast, useApp } from "@/state";
import { Badge, Button, Picture, StatusDot, type ButtonProps, type Tone } from "@/ui";
import { ifOnline, type Status } from "./listing";

const INITIAL_SHARE = 0.42;
const GOOD_BELOW_MS = 80;
const FAIR_BELOW_MS = 160;

export interface ServerProps {
  server: ListedServer;
  status?: Status;
}

export function ServerIcon({ server, status, size }: ServerProps & { size: number }) {
  const favicon = ifOnline(status)?.favicon;
  return (
    <span className="servers-icon" style={{ width: size, height: size, fontSize: size * INITIAL_SHARE }} aria-hidden>
      <Picture src={favicon} fallback={server.name.charAt(0).toUpperCase()} />
    </span>
  );
}

export function Backdrop({ server, status }: ServerProps) {
  const favicon = ifOnline(status)?.favicon;
  return (
    <div className="servers-backdrop" aria-hidden>
      <Picture src={favicon} fallback={server.name.charAt(0).toUpperCase()} />
    </div>
  );
}

export function Message({ server, status }: ServerProps) {
  const motd = ifOnline(status)?.motd;
  return <p className="servers-message">{motd ? <span data-no-i18n>{motd}</span> : server.description}</p>;
}

export function StatusLine({ status }: { status?: Status }) {
  if (!status?.online) return <span className="muted">{status ? "No response" : "Checking…"}</span>;
  return (
    <span className="inline servers-status">
      <StatusDot on />
      {status.players === null ? "Online" : `${formatCount(status.players)} playing`}
    </span>
  );
}

function latencyTone(ping: number): Tone {
  if (ping < GOOD_BELOW_MS) return "ok";
  return ping < FAIR_BELOW_MS ? "warn" : "bad";
}

export function Latency({ status }: { status?: Status }) {
  if (!status?.online) return null;
  const { ping } = status;
  return <Badge title="Latency" tone={ping === undefined ? "neutral" : latencyTone(ping)}>{`${ping ?? "–"} ms`}</Badge>;
}

export function BridgeBadge() {
  return (
    <Badge tone="accent" title="This server uses Orvel Bridge: notifications, waypoints, cooldowns and more">
      <Sparkles size={11} />
      Orvel features
    </Badge>
  );
}

export function Address({ address }: { address: string }) {
  const copy = () =>
    copyText(address).then(
      () => toast("Address copied", address),
      () => toast("Couldn't copy", address, "error"),
    );
  return (
    <button type="button" className="servers-address" title="Copy address" onClick={copy}>
      <span className="ellipsis sensitive" data-no-i18n>
        {address}
      </span>
      <Copy size={11} />
    </button>
  );
}

function join({ name, address }: ListedServer) {
  const { game, version } = appStore.getState();
  if (game.phase !== "idle") return toast("The game is already running", "Close it to join another server.", "error");
  go("home");
  void startGame(version, { server: address, stage: `Preparing ${name}` });
}

export function JoinButton({ server, ...button }: ButtonProps & { server: ListedServer }) {
  const gameIdle = useApp((state) => state.game.phase === "idle");
  return <Button variant="primary" icon={Play} disabled={!gameIdle} onClick={() => join(server)} {...button} />;
}

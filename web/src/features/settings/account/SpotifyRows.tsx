import { orvel, type SpotifyStatus } from "@/bridge";
import { SECOND, useInterval } from "@/lib";
import { toast, useAction, useLoad } from "@/state";
import { Badge, Row } from "@/ui";
import { ButtonRow } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

const POLL_MS = 3 * SECOND;
const UNLINKED: SpotifyStatus = { connected: false };
const NO_APP = { supported: false, track: null };

function linkTexts(status: SpotifyStatus | undefined, appSupported: boolean) {
  if (status?.connected) {
    return {
      title: status.name ? `Linked as ${status.name}` : "Linked",
      hint:
        status.premium === false
          ? "You'll see what's playing in game. Play, pause and skip need Spotify Premium."
          : "Adds album covers and works on any device. The music keeps playing from your Spotify app.",
    };
  }
  if (appSupported) {
    return {
      title: "Link your account (optional)",
      hint: "Only needed to see music playing on another device, like your phone. Spotify only lets accounts we approve link for now.",
    };
  }
  return SETTINGS_CARDS.spotify.rows.linkYourAccount;
}

function LinkRow({ appSupported }: { appSupported: boolean }) {
  const { data: status, setData } = useLoad(() => orvel.spotify.status().catch(() => UNLINKED));
  const { run, busy } = useAction();
  const texts = linkTexts(status, appSupported);

  async function link() {
    const linked = await orvel.spotify.connect();
    setData(linked);
    const name = linked.connected && linked.name;
    toast(
      "Spotify linked",
      name ? `Signed in as ${name}. Album covers show in game now.` : "Album covers show in game now.",
    );
  }

  async function unlink() {
    setData(await orvel.spotify.disconnect());
    toast("Spotify unlinked");
  }

  if (status?.connected) {
    return (
      <ButtonRow {...texts} disabled={busy} onClick={() => run("Couldn't unlink", unlink)}>
        Unlink
      </ButtonRow>
    );
  }
  return (
    <ButtonRow {...texts} busy={busy} disabled={!status} onClick={() => run("Couldn't link Spotify", link)}>
      {busy ? "Waiting for your browser" : "Link Spotify"}
    </ButtonRow>
  );
}

export function SpotifyRows() {
  const { data: app, reload } = useLoad(() => orvel.spotify.system().catch(() => NO_APP));
  useInterval(reload, POLL_MS);
  const supported = app?.supported !== false;
  const track = app?.track;
  const hint = track
    ? `Playing now: ${track.title} · ${track.artist}. Turn on the Spotify module in game to see it and use its keys.`
    : "No account needed. Open Spotify on this PC, play something and turn on the Spotify module in game.";
  return (
    <>
      {supported && (
        <Row title="Works with the Spotify app" hint={hint}>
          <Badge tone={track ? "ok" : "neutral"}>{track ? "Detected" : "Waiting for Spotify"}</Badge>
        </Row>
      )}
      <LinkRow appSupported={supported} />
    </>
  );
}

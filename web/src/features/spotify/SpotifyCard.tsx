import { Music, Pause, Play, SkipBack, SkipForward } from "lucide-react";
import { orvel, type SpotifyAction, type SpotifyControlResult } from "@/bridge";
import { MusicHead } from "@/features/radio";
import { playClock, useInterval, useNow } from "@/lib";
import { toast, useLoad } from "@/state";
import { Card, IconButton } from "@/ui";
import { afterControl, shownProgress, type Heard } from "./nowPlaying";

const POLL_MS = 4_000;
const TICK_MS = 500;
const CONFIRM_AFTER_MS = 600;

async function listen(): Promise<Heard | null> {
  const track = await orvel.spotify.nowPlaying();
  return track && { track, at: Date.now() };
}

function useNowPlaying() {
  const status = useLoad(() => orvel.spotify.status());
  const linked = status.data?.connected === true;
  const heard = useLoad(listen, { enabled: linked });
  useInterval(() => void heard.reload(), linked ? POLL_MS : null);
  return heard;
}

function reportControl(result: SpotifyControlResult) {
  if (result === "premium")
    toast("Needs Spotify Premium", "Spotify only lets Premium accounts control playback from other apps.", "info");
  if (result === "nothing") toast("Nothing to control", "Open Spotify and play something first.", "info");
}

/** What plays on the linked Spotify account, with its keys. */
export function SpotifyCard() {
  const { data: heard, setData, reload } = useNowPlaying();
  const now = useNow(heard?.track.playing === true, TICK_MS);
  if (!heard) return null;

  const shown: Heard = heard;
  const { track } = shown;
  const progress = shownProgress(heard, now);
  const playing = track.playing === true;
  async function control(action: SpotifyAction) {
    const result = await orvel.spotify.control(action, playing).catch((): SpotifyControlResult => "error");
    reportControl(result);
    if (result !== "ok") return;
    setData(afterControl(shown, Date.now(), action === "toggle"));
    setTimeout(() => void reload(), CONFIRM_AFTER_MS);
  }
  const share = track.duration > 0 ? (progress / track.duration) * 100 : 0;
  return (
    <Card className="music-card spotify-card">
      <MusicHead
        art={track.art}
        icon={Music}
        playing={playing}
        alwaysBars
        label={<span>{playing ? "Playing on Spotify" : "Paused on Spotify"}</span>}
        title={track.title}
        subtitle={track.artist}
        tooltip={`${track.title} · ${track.artist}`}
      />
      <div className="spotify-progress">
        <div style={{ width: `${share}%` }} />
      </div>
      <div className="spotify-times" data-no-i18n>
        <span>{playClock(progress / 1000)}</span>
        <span>{playClock(track.duration / 1000)}</span>
      </div>
      <div className="music-controls spotify-controls">
        <IconButton variant="subtle" icon={SkipBack} label="Previous" onClick={() => void control("previous")} />
        <IconButton
          variant="primary"
          className="radio-play"
          icon={playing ? Pause : Play}
          label={playing ? "Pause" : "Play"}
          onClick={() => void control("toggle")}
        />
        <IconButton variant="subtle" icon={SkipForward} label="Next" onClick={() => void control("next")} />
      </div>
    </Card>
  );
}

import {
  Heart,
  ListMusic,
  Music,
  Pause,
  Play,
  Radio,
  RadioTower,
  Repeat,
  Repeat1,
  SkipBack,
  SkipForward,
  Volume2,
  VolumeX,
} from "lucide-react";
import { useState } from "react";
import { playClock, useNow } from "@/lib";
import { openLink } from "@/state";
import { Button, Card, Chip, IconButton, Slider } from "@/ui";
import { describe, playingTrack } from "./describe";
import { MusicHead } from "./MusicHead";
import { MyMusic } from "./MyMusic";
import { sendRadio } from "./player";
import { StationList } from "./StationList";
import { providerPage } from "./stations";
import { currentStation, positionNow, type RadioState } from "./types";
import { useRadioState } from "./useRadioState";
import "./radio.css";

const REPEAT_LABELS = { one: "Repeat this song", all: "Repeat the queue", off: "Repeat off" };

function Text({ text, data }: { text: string; data: boolean }) {
  return data ? <span data-no-i18n>{text}</span> : <span>{text}</span>;
}

function Label({ state }: { state: RadioState }) {
  if (playingTrack(state)) return <span>Your music</span>;
  const station = currentStation(state);
  // The station's name is the service's, and the radio's a name of its own.
  return <span data-no-i18n>{station ? `Orvel FM · ${station.name}` : "Orvel FM"}</span>;
}

function Timeline({ state, now }: { state: RadioState; now: number }) {
  const track = playingTrack(state)!;
  const favorite = state.favorites.some(({ id }) => id === track.id);
  const shown = positionNow(state, now);
  return (
    <div className="radio-timeline">
      <span className="radio-time">{playClock(shown)}</span>
      <Slider
        aria-label="Position"
        min={0}
        max={Math.max(1, Math.floor(state.duration ?? 0))}
        value={Math.floor(shown)}
        disabled={state.duration === null}
        onChange={(seconds) => sendRadio({ cmd: "seek", seconds })}
      />
      <span className="radio-time">{state.duration === null ? "--:--" : playClock(state.duration)}</span>
      <IconButton
        size="sm"
        variant="subtle"
        className={state.repeat !== "off" ? "lit" : undefined}
        icon={state.repeat === "one" ? Repeat1 : Repeat}
        label={REPEAT_LABELS[state.repeat]}
        onClick={() => sendRadio({ cmd: "repeat" })}
      />
      <IconButton
        size="sm"
        variant="subtle"
        className={favorite ? "lit" : undefined}
        icon={Heart}
        label={favorite ? "Remove from favorites" : "Add to favorites"}
        onClick={() => sendRadio({ cmd: "favorite" })}
      />
    </div>
  );
}

function Controls({ state }: { state: RadioState }) {
  const muted = state.volume === 0;
  return (
    <div className="radio-controls">
      <IconButton variant="subtle" icon={SkipBack} label="Previous" onClick={() => sendRadio({ cmd: "previous" })} />
      <IconButton
        variant="primary"
        className="radio-play"
        icon={state.playing ? Pause : Play}
        label={state.playing ? "Pause" : "Play"}
        onClick={() => sendRadio({ cmd: "toggle" })}
      />
      <IconButton variant="subtle" icon={SkipForward} label="Next" onClick={() => sendRadio({ cmd: "next" })} />
      <span className="grow" />
      <IconButton
        size="sm"
        variant="subtle"
        icon={muted ? VolumeX : Volume2}
        label="Mute"
        onClick={() => sendRadio({ cmd: "volume", value: muted ? 60 : 0 })}
      />
      <Slider
        className="radio-volume"
        aria-label="Volume"
        min={0}
        max={100}
        value={state.volume}
        onChange={(value) => sendRadio({ cmd: "volume", value })}
      />
    </div>
  );
}

type Panel = "music" | "stations";

/** The music card on Home: the controls, the player's own music and the stations. */
export function RadioCard() {
  const state = useRadioState();
  const [panel, setPanel] = useState<Panel | null>(null);
  const now = useNow(state?.playing === true && state.mode === "track", 500);
  if (!state) return null;
  const shown = describe(state);
  const station = currentStation(state);
  const toggle = (wanted: Panel) => setPanel(panel === wanted ? null : wanted);
  return (
    <Card className="radio-card">
      <MusicHead
        art={shown.art}
        icon={playingTrack(state) ? Music : Radio}
        playing={state.playing}
        label={<Label state={state} />}
        title={<Text {...shown.title} />}
        problem={state.problem !== null}
        subtitle={<Text {...shown.subtitle} />}
      />
      {station && state.mode === "station" && state.problem && (
        <Button size="sm" variant="subtle" icon={RadioTower} onClick={() => openLink(providerPage(station))}>
          {`Open ${station.provider}`}
        </Button>
      )}
      {playingTrack(state) && <Timeline state={state} now={now} />}
      <Controls state={state} />
      <div className="radio-tabs">
        <Chip active={panel === "music"} onClick={() => toggle("music")}>
          <ListMusic size={14} />
          My music
        </Chip>
        <Chip active={panel === "stations"} onClick={() => toggle("stations")}>
          <Radio size={14} />
          Stations
        </Chip>
      </div>
      {panel === "stations" && <StationList state={state} />}
      {panel === "music" && <MyMusic state={state} />}
    </Card>
  );
}

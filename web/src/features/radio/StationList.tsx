import { Radio } from "lucide-react";
import { classes, Picture } from "@/ui";
import { sendRadio } from "./player";
import type { RadioState, Station } from "./types";

function StationButton({ station, lit }: { station: Station; lit: boolean }) {
  const { id, name, genre, provider, art } = station;
  return (
    <button
      type="button"
      className={classes("radio-station", lit && "lit")}
      title={`${name} · ${genre} (${provider})`}
      aria-pressed={lit}
      onClick={() => sendRadio({ cmd: "play", station: id })}
    >
      <span className="radio-station-art">
        <Picture src={art} fallback={<Radio size={16} />} />
      </span>
      <span className="radio-station-text" data-no-i18n>
        <b>{name}</b>
        <small>{genre}</small>
      </span>
    </button>
  );
}

export function StationList({ state }: { state: RadioState }) {
  const playing = state.playing && state.mode === "station" ? state.station : null;
  return (
    <div className="radio-panel">
      <div className="radio-stations">
        {state.stations.map((station) => (
          <StationButton key={station.id} station={station} lit={station.id === playing} />
        ))}
      </div>
      <p className="radio-credit">Stations by SomaFM (listener-supported) and Radio Paradise.</p>
    </div>
  );
}

import { FolderOpen, Heart, X } from "lucide-react";
import { useState } from "react";
import { Button, classes, IconButton, TextInput } from "@/ui";
import { sendRadio } from "./player";
import type { RadioState, Track } from "./types";

const MAX_FAVORITES_SHOWN = 8;

function LinkForm() {
  const [url, setUrl] = useState("");
  const play = () => {
    if (!url.trim()) return;
    sendRadio({ cmd: "playUrl", url: url.trim() });
    setUrl("");
  };
  return (
    <form
      className="radio-link"
      onSubmit={(event) => {
        event.preventDefault();
        play();
      }}
    >
      <TextInput placeholder="Paste a link to an mp3, ogg or stream" value={url} onChange={setUrl} />
      <Button type="submit" size="sm" variant="primary" disabled={!url.trim()}>
        Play
      </Button>
      <Button size="sm" icon={FolderOpen} title="Songs from your PC" onClick={() => sendRadio({ cmd: "pickFiles" })}>
        Files
      </Button>
    </form>
  );
}

function QueueRow({ track, index, lit }: { track: Track; index: number; lit: boolean }) {
  return (
    <li className={classes("radio-row", lit && "lit")}>
      <button type="button" className="radio-row-main" onClick={() => sendRadio({ cmd: "queuePlay", index })}>
        <span className="radio-row-number">{index + 1}</span>
        <span className="radio-row-title" data-no-i18n>
          {track.title}
        </span>
        <span className="radio-row-kind">{track.kind === "file" ? "PC" : "Link"}</span>
      </button>
      <IconButton
        size="xs"
        variant="subtle"
        icon={X}
        label="Remove"
        onClick={() => sendRadio({ cmd: "queueRemove", index })}
      />
    </li>
  );
}

function Favorites({ favorites }: { favorites: Track[] }) {
  return (
    <>
      <h4 className="radio-subhead">Favorites</h4>
      <ul className="radio-list">
        {favorites.slice(0, MAX_FAVORITES_SHOWN).map((track) => (
          <li key={track.id} className="radio-row">
            <button
              type="button"
              className="radio-row-main"
              onClick={() => sendRadio({ cmd: "playSaved", id: track.id, from: "favorites" })}
            >
              <Heart size={12} className="radio-row-number" />
              <span className="radio-row-title" data-no-i18n>
                {track.title}
              </span>
            </button>
          </li>
        ))}
      </ul>
    </>
  );
}

export function MyMusic({ state }: { state: RadioState }) {
  const current = state.mode === "track" ? state.queueIndex : -1;
  return (
    <div className="radio-panel">
      <LinkForm />
      {state.queue.length === 0 ? (
        <p className="radio-hint">
          Add songs from your PC or a direct link. YouTube and Spotify links can't play here: those apps keep their
          audio.
        </p>
      ) : (
        <ol className="radio-list">
          {state.queue.map((track, index) => (
            <QueueRow key={`${track.id}-${index}`} track={track} index={index} lit={index === current} />
          ))}
        </ol>
      )}
      {state.favorites.length > 0 && <Favorites favorites={state.favorites} />}
    </div>
  );
}

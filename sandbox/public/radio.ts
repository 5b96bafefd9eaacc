import { Answer, defineService, png } from "../core";
import { coverArt, liveMusic, songAt } from "../make/music";

const SONG_MS = 180_000;

/** Stations change songs together, but each is at another place in the list. */
const songOnAir = (offset: number) => songAt(Math.floor(Date.now() / SONG_MS) + offset);

const stream = (mount: string) =>
  new Answer(200, liveMusic(mount), { "content-type": "audio/wav", "access-control-allow-origin": "*" });

/** SomaFM and Radio Paradise: what any channel is playing, and its stream. */
export const radio = defineService({
  routes(on) {
    on.get("https://somafm.com/songs/:file", ({ params }) => ({
      songs: [0, -1, -2].map((back) => songOnAir(params.file.length + back)),
    }));
    on.get("https://ice1.somafm.com/:mount", ({ params }) => stream(params.mount));

    on.get("https://api.radioparadise.com/api/now_playing", ({ query }) => {
      const song = songOnAir(Number(query.get("chan")));
      const cover = (size: string) => `https://img.radioparadise.com/covers/${size}/${encodeURIComponent(song.title)}`;
      return { ...song, cover: cover("l"), cover_med: cover("m") };
    });
    on.get("https://img.radioparadise.com/covers/:size/:title", ({ params }) => png(coverArt(params.title)));
    on.get("https://stream.radioparadise.com/:mount", ({ params }) => stream(params.mount));
  },
});

/** Small fixtures for the radio's tests. */
import type { FakeHost } from "@/bridge/testing";
import { localStore } from "@/lib";
import type { Track } from "./types";

export const link = (name: string): Track => ({
  id: name,
  kind: "url",
  src: `https://music.example/${name}.mp3`,
  title: name,
  artist: null,
});

export const songs = (count: number) => Array.from({ length: count }, (_, index) => link(`t${index}`));

export const STATIONS = [
  {
    id: "salad",
    name: "Salad",
    genre: "Chill",
    provider: "SomaFM",
    art: "https://art/salad.png",
    stream: "https://ice.example/salad",
    nowPlaying: { type: "somafm", channel: "salad" },
  },
  {
    id: "rock",
    name: "Rock",
    genre: "Rock",
    provider: "Radio Paradise",
    art: null,
    stream: "https://stream.example/rock",
    nowPlaying: { type: "radioparadise", chan: 2 },
  },
];

/** A native side and a service for the radio, with `stored` as the page's saved radio. */
export function serveRadio(host: FakeHost, stored: object = {}, files: string[] = []) {
  localStore.setJson("orvel.tauri.radio", stored);
  return host
    .answer({
      restore_radio_files: files,
      radio_game_state: () => undefined,
      radio_game_bands: () => undefined,
      radio_metadata: { title: "Song", artist: "Band", art: null },
    })
    .serve("GET /api/v1/radio/stations", { stations: STATIONS });
}

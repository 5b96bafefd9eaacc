import { defineService, png } from "../core";
import { coverArt } from "../make/music";

const somaFm = (channel: string, name: string, genre: string) => ({
  id: channel,
  name,
  genre,
  provider: "SomaFM",
  stream: `https://ice1.somafm.com/${channel}-128-mp3`,
  nowPlaying: { type: "somafm", channel },
});

const radioParadise = (chan: number, mount: string, name: string, genre: string) => ({
  id: `paradise-${chan}`,
  name,
  genre,
  provider: "Radio Paradise",
  stream: `https://stream.radioparadise.com/${mount}`,
  nowPlaying: { type: "radioparadise", chan },
});

/** Real stations, so that they also play when only the maker's service is a stand-in. */
const STATIONS = [
  somaFm("groovesalad", "Groove Salad", "Chill beats"),
  somaFm("dronezone", "Drone Zone", "Ambient"),
  somaFm("poptron", "PopTron", "Electropop"),
  somaFm("defcon", "DEF CON Radio", "Electronic"),
  radioParadise(0, "mp3-128", "Main Mix", "Eclectic"),
  radioParadise(1, "mellow-128", "Mellow Mix", "Mellow"),
  radioParadise(2, "rock-128", "Rock Mix", "Rock"),
];

export const radioStations = defineService({
  routes(on, _state, sandbox) {
    const artOf = (id: string) => `${sandbox.apiBase}/api/v1/radio/stations/${id}/art.png`;
    on.get("/api/v1/radio/stations", () => ({
      stations: STATIONS.map((station) => ({ ...station, art: artOf(station.id) })),
    }));
    on.get("/api/v1/radio/stations/:id/art.png", ({ params }) => png(coverArt(params.id)));
  },
});

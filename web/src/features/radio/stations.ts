/** The station list of the maker's service, with what the launcher cannot play left out. */
import type { MetadataSource } from "@/bridge";
import { isObject } from "@/lib";
import { serviceApi } from "@/service";
import type { Station } from "./types";

const text = (value: unknown) => (typeof value === "string" ? value : "");

function sourceOf(value: unknown): MetadataSource | null {
  if (!isObject(value)) return null;
  const { type, channel, chan } = value;
  if (type === "somafm" && typeof channel === "string" && /^[A-Za-z0-9_-]+$/.test(channel)) return { type, channel };
  if (type === "radioparadise" && Number.isSafeInteger(chan)) return { type, chan: chan as number };
  return null;
}

function stationOf(value: unknown): Station | null {
  if (!isObject(value) || typeof value.id !== "string" || !/^https?:\/\//i.test(text(value.stream))) return null;
  const nowPlaying = sourceOf(value.nowPlaying);
  if (!nowPlaying) return null;
  const { id, name, genre, provider, art, stream } = value;
  return {
    id,
    name: text(name),
    genre: text(genre),
    provider: text(provider),
    art: text(art) || null,
    stream: text(stream),
    nowPlaying,
  };
}

/** Rejects when the service cannot be asked or answers without a list. */
export async function fetchStations(): Promise<Station[]> {
  const { stations } = await serviceApi.radioStations();
  if (!Array.isArray(stations)) throw new Error("The station list is damaged.");
  return stations.map(stationOf).filter((station) => station !== null);
}

/** The provider's own page of a station. */
export function providerPage({ nowPlaying }: Station): string {
  return nowPlaying.type === "somafm" ? `https://somafm.com/${nowPlaying.channel}/` : "https://radioparadise.com/";
}

import { useState } from "react";
import { isObject, isTextList, localStore } from "@/lib";
import type { ListedServer } from "@/service";
import { toast } from "@/state";

const CUSTOM_KEY = "orvel.customServers";
const FAVORITES_KEY = "orvel.favServers";
const ADDRESS = /^([a-z0-9.-]+)(:\d{1,5})?$/;

function isServer(value: unknown): value is ListedServer {
  return isObject(value) && isTextList([value.name, value.address, value.region]) && isTextList(value.tags);
}

function storedServers(): ListedServer[] {
  const stored = localStore.getJson(CUSTOM_KEY);
  return Array.isArray(stored) ? stored.filter(isServer) : [];
}

/** The servers that the player added to the `listed` ones, and the addresses of their favourites. */
export function useOwnServers(listed: ListedServer[]) {
  const [custom, setCustom] = useState(storedServers);
  const [favorites, setFavorites] = useState(() => localStore.getTextList(FAVORITES_KEY));

  function saveCustom(servers: ListedServer[]) {
    localStore.setJson(CUSTOM_KEY, servers);
    setCustom(servers);
  }

  /** Answers whether it was added; a refusal is toasted. */
  function add(typed: string): boolean {
    const address = typed.trim().toLowerCase();
    const name = ADDRESS.exec(address)?.[1];
    if (!name) {
      toast("Invalid address", "Use something like play.example.com or 192.0.2.10:25565.", "error");
      return false;
    }
    if ([...listed, ...custom].some((server) => server.address === address)) {
      toast("It's already on the list");
      return false;
    }
    saveCustom([
      ...custom,
      { id: address, name, address, region: "Custom", tags: ["Mine"], description: "Added by you." },
    ]);
    return true;
  }

  function toggleFavorite(address: string) {
    const changed = favorites.includes(address)
      ? favorites.filter((other) => other !== address)
      : [...favorites, address];
    localStore.setJson(FAVORITES_KEY, changed);
    setFavorites(changed);
  }

  const remove = (server: ListedServer) => saveCustom(custom.filter((other) => other !== server));

  return { custom, favorites, add, remove, toggleFavorite };
}

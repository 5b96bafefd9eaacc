/** The page addresses of shared screenshots, by screenshot id. An id is a file name, which another picture can take. */
import type { Screenshot } from "@/bridge";
import { isObject, localStore, type JsonObject } from "@/lib";

const LINKS_KEY = "orvel.sharedShots";

function storedLinks(): JsonObject {
  const stored = localStore.getJson(LINKS_KEY);
  return isObject(stored) ? stored : {};
}

function storedLink(id: string): string | undefined {
  const link = storedLinks()[id];
  return typeof link === "string" ? link : undefined;
}

/** The native side keeps the link too, since the page's storage reaches the disk only a moment after a share. */
export function sharedLink({ id, shared }: Pick<Screenshot, "id" | "shared">): string | undefined {
  return storedLink(id) ?? shared;
}

/** Undefined forgets the link. */
export function setSharedLink(id: string, link: string | undefined) {
  localStore.setJson(LINKS_KEY, { ...storedLinks(), [id]: link });
}

export function moveSharedLink(fromId: string, toId: string) {
  setSharedLink(toId, storedLink(fromId));
  setSharedLink(fromId, undefined);
}

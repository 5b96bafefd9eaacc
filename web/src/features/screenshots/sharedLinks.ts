/** The page addresses of shared screenshots, by screenshot id. An id is a file name, which another picture can take. */
import { isObject, localStore, type JsonObject } from "@/lib";

const LINKS_KEY = "orvel.sharedShots";

function storedLinks(): JsonObject {
  const stored = localStore.getJson(LINKS_KEY);
  return isObject(stored) ? stored : {};
}

export function sharedLink(id: string): string | undefined {
  const link = storedLinks()[id];
  return typeof link === "string" ? link : undefined;
}

/** Undefined forgets the link. */
export function setSharedLink(id: string, link: string | undefined) {
  localStore.setJson(LINKS_KEY, { ...storedLinks(), [id]: link });
}

export function moveSharedLink(fromId: string, toId: string) {
  setSharedLink(toId, sharedLink(fromId));
  setSharedLink(fromId, undefined);
}

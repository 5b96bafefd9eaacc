/** Page data that earlier builds left behind. */
import { invoke } from "@/bridge";
import { ignore, localStore } from "@/lib";

const LEGACY_PREFIX = "ulmar:";
const PREFIX = "orvel:";

function moveLegacyKeys(storage: Storage) {
  // Listed first: a storage may reorder its keys when one is added.
  for (const oldKey of Object.keys(storage).filter((key) => key.startsWith(LEGACY_PREFIX))) {
    const key = PREFIX + oldKey.slice(LEGACY_PREFIX.length);
    if (storage.getItem(key) === null) storage.setItem(key, storage.getItem(oldKey) ?? "");
    storage.removeItem(oldKey);
  }
}

export function moveLegacyPageData() {
  try {
    moveLegacyKeys(localStorage);
    moveLegacyKeys(sessionStorage);
  } catch {
    // What is left is moved by the next start.
  }
}

/** Copies what the previous desktop build had stored and this one lacks. Answers whether there was anything. */
export async function takeOverPageData(): Promise<boolean> {
  const handed = await invoke("take_electron_storage").catch(ignore);
  const missing = Object.entries(handed ?? {}).filter(([key]) => localStore.get(key) === null);
  missing.forEach(([key, value]) => localStore.set(key, String(value)));
  return missing.some(([key]) => localStore.get(key) !== null);
}

import { defineService, found } from "../../core";
import { versionMetadata } from "./metadata";
import { RELEASES, SNAPSHOT } from "./releases";
import { DATA, LIBRARIES, META, MojangStore, RESOURCES } from "./store";

export const MANIFEST_URL = `${META}/mc/game/version_manifest_v2.json`;

/** The version manifest and every file that it leads to. Publish more through `sandbox.state(mojang)`. */
export const mojang = defineService({
  state() {
    const store = new MojangStore();
    store.version(versionMetadata(store, SNAPSHOT, "snapshot"));
    for (const id of RELEASES) store.version(versionMetadata(store, id));
    return store;
  },
  routes(on, store) {
    on.get(MANIFEST_URL, () => ({ latest: { release: RELEASES[0], snapshot: SNAPSHOT }, versions: store().versions }));
    for (const server of [META, DATA, LIBRARIES, RESOURCES]) {
      on.get(`${server}/*`, ({ path }) => found(store().files.get(server + path)));
    }
  },
});

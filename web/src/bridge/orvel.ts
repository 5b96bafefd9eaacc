import { handleGameExit } from "./game/running";
import { handleInstallerProgress } from "./game/tasks";
import { accounts, skin } from "./groups/accounts";
import { app, system } from "./groups/app";
import { layouts, packs, shaders, shots, worlds } from "./groups/content";
import { mainWindow, notify } from "./groups/desktop";
import { game, versions } from "./groups/game";
import { diag, setup, storage, updater } from "./groups/maintenance";
import { radio, spotify } from "./groups/media";
import { mods } from "./groups/mods";
import { profiles } from "./groups/profiles";
import { settings } from "./groups/settings";
import { presence, servers, social } from "./groups/social";
import { listen } from "./invoke";

const groups = {
  accounts,
  app,
  diag,
  game,
  layouts,
  mods,
  notify,
  packs,
  presence,
  profiles,
  radio,
  servers,
  settings,
  setup,
  shaders,
  shots,
  skin,
  social,
  spotify,
  storage,
  system,
  updater,
  versions,
  window: mainWindow,
  worlds,
};

export type Orvel = typeof groups;

declare global {
  interface Window {
    orvel: Orvel;
  }
}

function withFallback<T extends object>(target: T, fallback: (name: string) => unknown): T {
  return new Proxy(target, {
    get(_, name) {
      // A made-up `then` would make `await` take the object for a promise that never settles.
      const isProbe = typeof name === "symbol" || name === "then";
      return isProbe || name in target ? Reflect.get(target, name) : fallback(name);
    },
  });
}

/** A missing subscription stays silent and a missing method rejects, so callers never check that one exists. */
function tolerantGroup(groupName: string, group: object = {}) {
  return withFallback(group, (member) => {
    if (member.startsWith("on")) return () => () => {};
    return () => Promise.reject(new Error(`${groupName}.${member}: this desktop feature has not been migrated yet.`));
  });
}

const tolerantGroups = Object.entries(groups).map(([name, group]) => [name, tolerantGroup(name, group)]);

/** How the pages reach the native side. The same object is `window.orvel`. */
export const orvel = withFallback(Object.fromEntries(tolerantGroups) as Orvel, tolerantGroup);

let installed = false;

/** The first step of start-up. */
export function installBridge() {
  if (installed) return;
  installed = true;
  listen("game:exit", handleGameExit);
  listen("installer:progress", handleInstallerProgress);
  Object.defineProperty(window, "orvel", { value: orvel, enumerable: true, configurable: true });
}

/**
 * What the development scripts take from the harness: the real window on the stand-ins, and waiting for it. Unlike
 * index.ts it needs no test runner, so the script ends what it starts.
 */
export { waitFor } from "../../sandbox";
export { bringListedServersOnline } from "../../sandbox/public/minecraft-servers";
export type { Locator } from "./locator";
export { LauncherWindow } from "./window";

/** Opens the real window on the sandbox, runs a few steps and saves pictures of the page. */
import { parseArgs } from "node:util";
import { bringListedServersOnline, LauncherWindow, type Locator, waitFor } from "../tests/support/tools";

const USAGE = `Usage: npx tsx scripts/screenshot.ts [--signed-out] [--first-run] [--settings JSON] PREFIX [STEP...]

Writes PREFIX-1280x800.png and PREFIX-1024x640.png after the last step. Steps:
  click:WHAT  hover:WHAT  wait:WHAT    WHAT is a text, name=LABEL or css=SELECTOR
  type:TEXT                            types into the focused field
  press:KEYS                           for example press:Control+k
  js:CODE                              runs in the page, and prints what it returns
  shot:NAME                            writes PREFIX-NAME-*.png now`;

const SIZES = [
  [1024, 640],
  [1280, 800],
] as const;

function locatorOf(what: string): Locator {
  const [, kind, value] = /^(name|css)=(.*)$/s.exec(what) ?? [];
  return kind ? { [kind]: value } : what;
}

/** Runs inside the page: whether Home's friends list, with its heads, and quick-play icons, where they show, have arrived. */
async function cardsLoadedInPage(): Promise<boolean> {
  const friends = document.querySelector(".fr-panel");
  const friendsShown = !friends || friends.querySelector(".player-row, .fr-panel-empty") !== null;
  const servers = [...document.querySelectorAll(".quickplay-server")];
  const pinged = servers.every((server) => server.querySelector(".status-dot") !== null);
  const icons = [...document.querySelectorAll<HTMLImageElement>(".quickplay-server img")];
  const iconsShown = icons.every((icon) => icon.complete && icon.naturalWidth > 0);
  if (!friendsShown || !pinged || !iconsShown) return false;
  // Heads are backgrounds: once a copy of each has decoded, the cache paints them.
  const heads = [...document.querySelectorAll<HTMLElement>(".fr-panel .player-head > span")];
  const addresses = new Set(heads.map((head) => /url\("(.*)"\)/.exec(head.style.backgroundImage)?.[1] ?? ""));
  const decoded = [...addresses]
    .filter(Boolean)
    .map((address) => Object.assign(new Image(), { src: address }).decode());
  const results = await Promise.allSettled(decoded);
  return results.every(({ status }) => status === "fulfilled");
}

async function shoot(app: LauncherWindow, prefix: string) {
  await waitFor("the friends list and the quick-play icons", () => app.execute(cardsLoadedInPage));
  for (const [width, height] of SIZES) {
    await app.resize(width, height);
    console.log(await app.screenshot(`${prefix}-${width}x${height}.png`));
  }
}

async function runStep(app: LauncherWindow, prefix: string, step: string) {
  const [, kind = "", value = ""] = /^(\w+):(.*)$/s.exec(step) ?? [];
  const actions: Record<string, () => Promise<unknown>> = {
    click: () => app.click(locatorOf(value)),
    hover: () => app.hover(locatorOf(value)),
    wait: () => app.find(locatorOf(value)),
    type: () => app.type({ css: ":focus" }, value),
    press: () => app.press(value),
    js: () => app.execute(value).then(console.log),
    shot: () => shoot(app, `${prefix}-${value}`),
  };
  const action = actions[kind];
  if (!action) throw new Error(`"${step}" is no step.\n${USAGE}`);
  await action();
}

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { "signed-out": { type: "boolean" }, "first-run": { type: "boolean" }, settings: { type: "string" } },
});
const [prefix, ...steps] = positionals;
if (!prefix) {
  console.error(USAGE);
  process.exit(2);
}

const app = await LauncherWindow.open({
  firstRun: values["first-run"],
  settings: JSON.parse(values.settings ?? "{}"),
  // As under scripts/run, the listed servers answer their pings.
  prepare: ({ sandbox }) => bringListedServersOnline(sandbox),
});
try {
  if (!values["signed-out"]) await app.signInAsGuest();
  for (const step of steps) await runStep(app, prefix, step);
  await shoot(app, prefix);
} finally {
  await app.close();
}

import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { zip } from "../../sandbox/make/zip";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";
import { chooseFile, dropFiles } from "./support/screen";

// A card is labelled by its mod's name; in a row of the list, the name sits between the invisible marks that isolate
// a name's direction.
const button = (name: string, card?: string) => ({
  role: "button",
  name,
  within: card && `[aria-label="${card}"], [aria-label="\u2068${card}\u2069"]`,
});
const openTab = (app: LauncherWindow, text: string) => app.click({ role: "tab", text });

async function openModsPage() {
  const app = await startWindow();
  await app.signInAsGuest();
  await app.click(button("Game"));
  await openTab(app, "Mods");
  await app.find("No mods yet");
  return { app, inProfile: (path: string) => join(app.home.gameDir, "instances/1.8.9", path) };
}

test("a mod is found, installed with its dependency, switched off and removed; others come from outside", async () => {
  const { app, inProfile } = await openModsPage();
  const jars = () => readdirSync(inProfile("mods")).filter((file) => file.includes(".jar"));

  await app.click(button("Browse mods"));
  await app.type({ role: "textbox" }, "recipe");
  await app.click(button("Install", "Recipe Almanac"));
  await app.find("Also added what it needs: Trellis");

  await openTab(app, "Installed");
  await app.click({ role: "switch", name: "Trellis" });
  await app.click(button("Turn them all off"));
  await app.find("0 of 2 on");
  expect(jars().map((file) => file.endsWith(".disabled"))).toEqual([true, true]);
  await app.click(button("Remove", "Recipe Almanac"));
  await app.find("0 of 1 on");
  expect(jars()).toHaveLength(1);

  putFile(inProfile("mods/copied.jar"), modJar({ id: "copied" }));
  await app.find("1 of 2 on");
  const iconShown = () =>
    app.execute(() => [...document.images].some(({ src, naturalWidth }) => src.includes("copied.jar") && naturalWidth));
  await waitFor("the copied mod's icon", iconShown);
  // Rewritten in place, as a copy over it does.
  putFile(inProfile("mods/copied.jar"), modJar({ id: "copied", name: "Copied Again" }));
  await app.find("Copied Again");

  const dropped = putFile(app.home.path("dropped.jar"), modJar({ id: "dropped" }));
  // Published so, to be loaded first.
  const first = putFile(app.home.path("!first-loaded-1.0.jar"), modJar({ id: "first", name: "First Loaded" }));
  // A mod, but not a name that a new file may take.
  const misnamed = putFile(app.home.path("Sodium#fix.jar"), modJar({ id: "sodium" }));
  await dropFiles(app, [dropped, first, misnamed], () => app.has("Drop to add to"));
  await app.find("3 of 4 on");
  await app.find("Sodium#fix.jar wasn't added");
  expect(jars()).toEqual(expect.arrayContaining(["dropped.jar", "!first-loaded-1.0.jar"]));
  await app.click({ role: "switch", name: "First Loaded" });
  await app.find("2 of 4 on");
  expect(jars()).toContain("!first-loaded-1.0.jar.disabled");
});

test("a mod named as players' folders name them is shown with its icon, switched off and on, and removed", async () => {
  const { app, inProfile } = await openModsPage();
  const jars = () => readdirSync(inProfile("mods")).filter((file) => file.includes(".jar"));
  // "%41" reads as "A" to a decoder that takes the name for part of an address.
  putFile(inProfile("mods/100%speed.jar"), modJar({ id: "speed", name: "Speed 🔥" }));
  putFile(inProfile("mods/Sodium#fix%41.jar"), modJar({ id: "sodium" }));
  await app.find("2 of 2 on");
  await app.find("Sodium#fix%41.jar");
  const iconShown = () =>
    app.execute(() =>
      [...document.images].some(({ src, naturalWidth }) => src.includes("100%25speed") && naturalWidth),
    );
  await waitFor("the icon of 100%speed.jar", iconShown);

  await app.click({ role: "switch", name: "Speed 🔥" });
  await app.find("1 of 2 on");
  expect(jars()).toContain("100%speed.jar.disabled");
  await app.click({ role: "switch", name: "Speed 🔥" });
  await app.find("2 of 2 on");
  expect(jars()).toContain("100%speed.jar");
  await app.click(button("Remove", "Speed 🔥"));
  await app.find("1 of 1 on");
  expect(jars()).toEqual(["Sodium#fix%41.jar"]);
});

test("a pack import that leaves a mod of its index out names it instead of saying imported", async () => {
  const { app, inProfile } = await openModsPage();
  // Listed for download from a host outside the allowed ones.
  const library = {
    path: "mods/!mixinbooter-10.6.jar",
    hashes: { sha1: "a".repeat(40) },
    downloads: ["https://edge.forgecdn.net/files/4835/191/!mixinbooter-10.6.jar"],
    fileSize: 187_410,
  };
  const index = { formatVersion: 1, game: "minecraft", versionId: "1", name: "Golden Age Modpack" };
  const dependencies = { minecraft: "1.8.9" };
  const pack = zip({
    "modrinth.index.json": { ...index, files: [library], dependencies },
    "overrides/config/forge.cfg": "# Configuration file\n",
  });
  const file = putFile(app.home.path("Golden Age Modpack.mrpack"), pack);

  await app.click(button("More"));
  await app.click("Import a Modrinth modpack");
  await chooseFile(app, "^Open a Modrinth modpack$", file);
  await app.find("1 mod left out: !mixinbooter-10.6.jar");
  expect(await app.has("Golden Age Modpack imported")).toBe(false);
  expect(existsSync(inProfile("config/forge.cfg"))).toBe(true);
});

test("a world is backed up and restored, and a HUD layout shared, applied and undone", async () => {
  const { app, inProfile } = await openModsPage();
  putFile(inProfile("saves/Home/level.dat"), "level");
  await openTab(app, "Worlds");
  await app.click(button("Back up"));
  await app.click(button("Restore"));
  await app.find("Backup restored");
  const saves = readdirSync(inProfile("saves"));
  expect(saves.map((world) => existsSync(inProfile(`saves/${world}/level.dat`)))).toEqual([true, true]);

  const mine = JSON.stringify({ hud: { fps: { enabled: true, x: 0.5, y: 0.2 } } });
  const config = putFile(inProfile("orvel/config.json"), mine);
  await openTab(app, "HUD layouts");
  await app.type({ role: "textbox", name: "Name it" }, "My HUD");
  await app.press("Enter");
  await app.find({ role: "heading", name: "My HUD" });
  await app.type({ role: "textbox", name: "Use a code" }, "duel89");
  await app.press("Enter");
  await waitFor("the layout", () => readFileSync(config, "utf8").includes("keystrokes"));
  await app.click(button("Undo last layout"));
  await app.find("Your previous HUD is back");
  expect(readFileSync(config, "utf8")).toBe(mine);
});

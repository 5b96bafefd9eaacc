import { chmodSync, existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { drawSkin } from "../../sandbox/make/skin";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";
import { chooseFile } from "./support/screen";

const ITEM = "Little Ghost";
const button = (name: string, within?: string) => ({ role: "button", name, within });

/** The launcher hands links to the desktop's browser; this one only notes them. */
function noteOpenedLinks(home: LauncherWindow["home"]) {
  const log = home.path("opened");
  chmodSync(putFile(home.path("open"), `#!/bin/sh\necho "$1" >> ${log}\n`), 0o755);
  putFile(
    home.path(".local/share/applications/open.desktop"),
    `[Desktop Entry]\nType=Application\nName=Open\nExec=${home.path("open")} %u\n`,
  );
  putFile(home.path(".config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/http=open.desktop\n");
  return log;
}

async function openCosmetics(app: LauncherWindow, tab: "Locker" | "Store") {
  await app.click(button("Cosmetics"));
  await app.click({ role: "tab", text: tab });
  // The page before stays on screen until this one can be shown, with a stage of its own.
  await app.find({ css: `.page-area[aria-label="${tab}"]` });
}

/** Runs inside the page: scrolls a little less than a screen further down, as a turn of the wheel would, and lets it draw. */
async function scrollFurther(): Promise<void> {
  const area = document.querySelector(".page-area");
  area?.scrollBy({ top: area.clientHeight * 0.8, behavior: "instant" });
  await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
}

/** Scrolls down, as a player looks for it, until the card is there. The Store lays out only the cards near the view. */
async function scrollToCard(app: LauncherWindow, name: string) {
  await waitFor(`the card of ${name} while scrolling down`, async () => {
    if (await app.has({ css: ".cos-card", text: name })) return true;
    await app.execute(scrollFurther);
    return false;
  });
}

/** Runs inside the page: whether every stage shown has a canvas of its own and none had to do without WebGL. */
function stagesDraw(): boolean {
  const stages = [...document.querySelectorAll(".skin-stage")];
  return (
    stages.length > 0 && stages.every((stage) => stage.querySelector("canvas") && !stage.matches(".stage-unavailable"))
  );
}

/** Pays on the test payment page, as the player would in the browser. */
async function payInBrowser(link: string) {
  const response = await fetch(link, { method: "POST", body: new URLSearchParams({ choice: "pay" }) });
  expect(await response.text()).toContain("Paid.");
}

function pngSize(file: Buffer) {
  expect(file.subarray(1, 4).toString()).toBe("PNG");
  return { width: file.readUInt32BE(16), height: file.readUInt32BE(20) };
}

function findFile(folder: string, name: RegExp): string | undefined {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isFile() && name.test(entry.name)) return path;
    const inside = entry.isDirectory() && findFile(path, name);
    if (inside) return inside;
  }
  return undefined;
}

test("an item is tried on, bought, worn and kept in an outfit, and coins are topped up", async () => {
  let opened = "";
  const app = await startWindow({ prepare: ({ home }) => void (opened = noteOpenedLinks(home)) });
  await app.signInAsGuest();
  await openCosmetics(app, "Store");
  await scrollToCard(app, ITEM);
  await app.click({ css: ".cos-card", text: ITEM });
  await app.find("Drag to rotate · shown with what you already have on");
  await waitFor("the player on the item's stage", () => app.execute(stagesDraw));

  await app.click(button("Buy"));
  await app.find("You'll have 1,750 left.");
  await app.click(button("Confirm"));
  await app.find(`${ITEM} is yours!`);

  await openCosmetics(app, "Locker");
  await app.click({ css: ".cos-card", text: ITEM });
  await app.find({ css: `.locker-slot.filled[title="Pets: ${ITEM}"]` });
  await app.click(button("Outfits"));
  await app.type({ role: "textbox", name: "Name this outfit" }, "Ghostly");
  await app.click(button("Save current"));
  await app.find("“Ghostly” is ready to wear any time, here and in game.");
  await app.find("Wearing now");

  await app.click(button("Your coins · buy more"));
  await app.click({ role: "button", text: "Pay " });
  await app.find("Finish paying in your browser");
  await waitFor("the payment page to open", () => existsSync(opened));
  await payInBrowser(readFileSync(opened, "utf8").trim());
  await app.find("1,100 coins were added to your account.");
  await app.find({ css: ".bar-pill", text: "2,850" });
});

test("a skin is uploaded and a painted cape is saved as a PNG file", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  await openCosmetics(app, "Locker");
  await waitFor("the player on the stage", () => app.execute(stagesDraw));

  const skin = putFile(app.home.path("mine.png"), drawSkin("mine").png());
  await app.click(button("Change skin"));
  await app.click(button("Choose file and upload"));
  await chooseFile(app, "^Choose a skin$", skin);
  await app.find("Everyone using Orvel sees it in game.");

  await app.click(button("Cape editor"));
  await app.click({ css: ".cape-easel canvas" });
  await app.click(button("Export PNG"));
  await app.find("256 x 128 PNG, ready for any cape mod or resource pack.");
  // The engine makes the file under its name as the download begins, and fills it as it goes.
  const file = await waitFor("the cape file, written whole", () => {
    const found = findFile(app.home.root, /^orvel-cape-256x128\.png$/);
    const bytes = found ? readFileSync(found) : Buffer.alloc(0);
    return bytes.length > 24 && bytes.subarray(12, 16).toString() === "IHDR" ? found : undefined;
  });
  expect(pngSize(readFileSync(file))).toEqual({ width: 256, height: 128 });
});

test("without WebGL the stages say why there is no preview, and the pages still work", async () => {
  // Mesa then offers no OpenGL ES version that WebGL can run on.
  const app = await startWindow({ env: { MESA_GLES_VERSION_OVERRIDE: "1.1", MESA_GL_VERSION_OVERRIDE: "1.1" } });
  await app.signInAsGuest();
  await openCosmetics(app, "Locker");
  await app.find("It needs WebGL, which isn't available on this computer.");
  await app.click({ css: ".cos-card", text: "Rainbow" });
  await app.find({ css: `.locker-slot.filled[title="Capes: Rainbow"]` });

  await openCosmetics(app, "Store");
  await scrollToCard(app, ITEM);
  await app.click({ css: ".cos-card", text: ITEM });
  await app.find({ css: ".item-stage", text: "No 3D preview" });
  await app.click(button("Buy"));
  await app.click(button("Confirm"));
  await app.find(`${ITEM} is yours!`);
});

/** Runs inside the page: how many frames the page asks for over `ms` milliseconds. */
async function framesAskedFor(ms: number): Promise<number> {
  const ask = window.requestAnimationFrame;
  let asked = 0;
  window.requestAnimationFrame = (draw) => {
    asked++;
    return ask.call(window, draw);
  };
  await new Promise((wait) => setTimeout(wait, ms));
  window.requestAnimationFrame = ask;
  return asked;
}

/** Runs inside the page: whether every stage's canvas still holds a picture, long after it was drawn. */
function stagesStillShowThePlayer(): boolean {
  return [...document.querySelectorAll<HTMLCanvasElement>(".skin-stage canvas")].every((stage) => {
    const copy = document.createElement("canvas");
    [copy.width, copy.height] = [stage.width, stage.height];
    const context = copy.getContext("2d");
    context?.drawImage(stage, 0, 0);
    const pixels = context?.getImageData(0, 0, copy.width, copy.height).data ?? [];
    return pixels.some((value, index) => index % 4 === 3 && value > 0);
  });
}

test("with Reduce animations on, the stages stand still and ask for no frames once they are drawn", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  for (const tab of ["Locker", "Store"] as const) {
    await openCosmetics(app, tab);
    await waitFor(`the player on the ${tab}'s stage`, () => app.execute(stagesDraw));
    // What the stage wears may arrive a while after it is first drawn, and is drawn once it has.
    await waitFor(`the ${tab}'s stage to stand still`, async () => (await app.execute(framesAskedFor, 1000)) === 0);
    expect(await app.execute(framesAskedFor, 2000)).toBeLessThan(3);
    expect(await app.execute(stagesStillShowThePlayer)).toBe(true);
  }
});

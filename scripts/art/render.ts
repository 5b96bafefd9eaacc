/**
 * Renders the version pictures into web/src/assets/art. Needs cwebp and img2webp (Debian: webp).
 *
 *   npx tsx scripts/art/render.ts [--draft] [family ...]
 *
 * --draft renders only the stills, small and quickly, into build/art.
 */
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { PNG } from "pngjs";
import { develop } from "./develop";
import { FRAME_MS, loopFrames } from "./motion";
import { Renderer, type Format } from "./renderer";
import type { Scene } from "./scene";
import { cherryGrove } from "./scenes/cherryGrove";
import { colourfulVillage } from "./scenes/colourfulVillage";
import { copperHall } from "./scenes/copperHall";
import { lavaCavern } from "./scenes/lavaCavern";
import { nightForest } from "./scenes/nightForest";
import { sunkenTemple } from "./scenes/sunkenTemple";
import { sunsetLake } from "./scenes/sunsetLake";

const SCENES = new Map<string, Scene>([
  ["1.7", sunsetLake],
  ["1.8", sunkenTemple],
  ["1.12", colourfulVillage],
  ["1.16", lavaCavern],
  ["1.20", cherryGrove],
  ["1.21", copperHall],
  ["26", nightForest],
]);
const MOVING_WHEN_WIDE = ["1.12", "1.16"];

const PORTRAIT: Format = { width: 360, height: 480, field: 0.52 };
const WIDE: Format = { width: 720, height: 240, field: 0.36 };
/** Wide stills also serve as banners. */
const WIDE_STILL_SCALE = 2;
const DRAFT_SCALE = 0.5;

const { values: options, positionals } = parseArgs({ options: { draft: { type: "boolean" } }, allowPositionals: true });
const output = join(import.meta.dirname, "../..", options.draft ? "build/art" : "web/src/assets/art");

const scaled = (format: Format, by: number): Format => ({
  ...format,
  width: format.width * by,
  height: format.height * by,
});

function encode(name: string, tool: string, flags: string[], images: PNG[]): void {
  const folder = mkdtempSync(join(tmpdir(), "orvel-art-"));
  try {
    const files = images.map((image, index) => {
      const file = join(folder, `${index}.png`);
      writeFileSync(file, PNG.sync.write(image, { deflateLevel: 1, filterType: 0 }));
      return file;
    });
    execFileSync(tool, [...flags, ...files, "-o", join(output, `${name}.webp`)], { stdio: "pipe" });
  } finally {
    rmSync(folder, { recursive: true });
  }
  console.log(`${name}.webp`);
}

function renderFamily(family: string): void {
  const scene = SCENES.get(family);
  if (!scene) throw new Error(`No scene for "${family}". The families are ${[...SCENES.keys()].join(", ")}.`);
  const renderer = new Renderer(scene);
  const still = (name: string, format: Format) => {
    const picture = renderer.render(scaled(format, options.draft ? DRAFT_SCALE : 1));
    encode(name, "cwebp", ["-q", "88", "-sharp_yuv"], [develop(picture)]);
  };
  const loop = (name: string, format: Format) =>
    encode(name, "img2webp", ["-d", String(FRAME_MS)], loopFrames(renderer, format, scene.particles));

  still(`${family}-still`, PORTRAIT);
  still(`${family}-wide-still`, scaled(WIDE, WIDE_STILL_SCALE));
  if (options.draft) return;
  loop(family, PORTRAIT);
  if (MOVING_WHEN_WIDE.includes(family)) loop(`${family}-wide`, WIDE);
}

mkdirSync(output, { recursive: true });
for (const family of positionals.length > 0 ? positionals : SCENES.keys()) renderFamily(family);

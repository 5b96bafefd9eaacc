/** Worlds, resource packs, screenshots and HUD configs, as the game and the client leave them in a profile. */
import { createHash } from "node:crypto";
import { utimesSync } from "node:fs";
import { join } from "node:path";
import { deflateSync, gzipSync } from "node:zlib";
import nbt from "prismarine-nbt";
import { putFile } from "../desktop/home";
import { seededRandom } from "./digest";
import { drawScenery, type Mood } from "./scenery";
import { DAY_MS, HOUR_MS } from "./time";
import { zip } from "./zip";

const SECTOR = 4096;
const HEADER_SECTORS = 2;
const ZLIB_CHUNK = 2;
const MAX_CHUNK_BYTES = 8000;
const ICON_SIZE = 64;

/** Files by their path. */
export type Files = Record<string, Buffer | string>;

const icon = (seed: string) => drawScenery(seed, undefined, 1).resized(ICON_SIZE, ICON_SIZE).png();

export function levelDat(name: string): Buffer {
  const data = nbt.comp({ DataVersion: nbt.int(3700), LevelName: nbt.string(name), GameType: nbt.int(0) });
  return gzipSync(nbt.writeUncompressed(nbt.comp({ Data: data }, "") as nbt.NBT));
}

/** Like a real one, it holds compressed chunks, each padded to whole sectors. 1024 chunks make some 7 MB. */
export function regionFile(seed: string, chunkCount: number): Buffer {
  const random = seededRandom(seed);
  const header = Buffer.alloc(HEADER_SECTORS * SECTOR);
  let nextSector = HEADER_SECTORS;
  const chunks = Array.from({ length: chunkCount }, (_, index) => {
    const outputLength = Math.round(MAX_CHUNK_BYTES * (0.2 + 0.8 * random()));
    const data = deflateSync(createHash("shake128", { outputLength }).update(`${seed} ${index}`).digest());
    const sectors = Math.ceil((data.length + 5) / SECTOR);
    const chunk = Buffer.alloc(sectors * SECTOR);
    data.copy(chunk, chunk.writeUInt8(ZLIB_CHUNK, chunk.writeUInt32BE(data.length + 1)));
    header.writeUInt32BE((nextSector << 8) | sectors, 4 * index);
    nextSector += sectors;
    return chunk;
  });
  return Buffer.concat([header, ...chunks]);
}

export function worldFiles(name: string, chunkCount = 24): Files {
  return {
    "level.dat": levelDat(name),
    "icon.png": icon(name),
    "session.lock": "☃",
    "region/r.0.0.mca": regionFile(name, chunkCount),
    "DIM-1/region/r.0.0.mca": regionFile(`${name}'s nether`, 4),
    "poi/r.0.0.mca": "",
    "stats/player.json": JSON.stringify({ stats: { "minecraft:mined": { "minecraft:stone": 4096 } } }),
  };
}

/** `description` is a text or one of the game's text components. */
export function resourcePack(name: string, description: unknown = `${name} for every block.`): Buffer {
  return zip({ "pack.mcmeta": { pack: { pack_format: 22, description } }, "pack.png": icon(name) });
}

export const screenshot = (seed: string, mood?: Mood) => drawScenery(seed, mood).png();

export const HUD_CONFIG = {
  hud: {
    fps: { enabled: true, x: 0.02, y: 0.03, scale: 1 },
    cps: { enabled: true, x: 0.02, y: 0.09, scale: 1 },
    keystrokes: { enabled: true, x: 0.85, y: 0.7, scale: 1.2 },
    coordinates: { enabled: false, x: 0.02, y: 0.9, scale: 1 },
  },
  accent: "#7c5cff",
  fullbright: false,
};

/** Writes the files below `folder`, as last changed `ageMs` ago. */
export function putFiles(folder: string, files: Files, ageMs = 0): void {
  const changed = new Date(Date.now() - ageMs);
  for (const [path, content] of Object.entries(files))
    utimesSync(putFile(join(folder, path), content), changed, changed);
}

/** Makes a profile look played: three worlds, three resource packs, a HUD config and a week of screenshots. */
export function furnishProfile(gameDir: string, profile: string): void {
  const folder = join(gameDir, "instances", profile);
  ["Willow Valley", "Skyblock with Sam", "Redstone Lab"].forEach((name, index) =>
    putFiles(join(folder, "saves", name), worldFiles(name, 160 / 2 ** index), HOUR_MS + index * 4 * DAY_MS),
  );
  putFiles(folder, {
    "resourcepacks/Soft Meadows.zip": resourcePack("Soft Meadows", "§aGentle greens §rand rounder leaves"),
    "resourcepacks/Clear Glass.zip": resourcePack("Clear Glass", "Windows without streaks"),
    "resourcepacks/Duel 16x.zip": resourcePack("Duel 16x", [{ text: "Short swords, " }, "low fire"]),
    "orvel/config.json": JSON.stringify(HUD_CONFIG),
  });
  for (let ageMs = HOUR_MS; ageMs < 7 * DAY_MS; ageMs += 19 * HOUR_MS) {
    const taken = new Date(Date.now() - ageMs).toISOString().slice(0, 19).replace("T", "_").replaceAll(":", ".");
    putFiles(folder, { [`screenshots/${taken}.png`]: screenshot(`${profile} ${ageMs}`) }, ageMs);
  }
}

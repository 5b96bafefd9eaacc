// The launcher's peak memory while it refuses an outsized answer, a server list of nothing but empty entries, an
// update package larger than any release and a realtime message in endless fragments, and while it takes a large drop
// of files; the page's memory while it lists a mod whose icon declares far more pixels than its file holds, and while
// it browses mods whose icons do, however the search answer spells their addresses.
import { randomBytes } from "node:crypto";
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { furnishProfile } from "../sandbox/make/content";
import { zip } from "../sandbox/make/zip";
import { MODRINTH_API } from "../sandbox/public/modrinth";
import { installGame } from "../tests/support/game";
import { Launcher } from "../tests/support/launcher";
import { launchAndStop } from "./games";
import { report } from "./measure";
import { peakMemoryMb, resetPeakMemory } from "./memory";
import { FRAGMENTS_MIB, outsizedFragmentsGrowthMb } from "./outsized/fragments";
import {
  ICON_SPELLINGS,
  type IconSpelling,
  outsizedBrowseIconsGrowthMb,
  outsizedIconGrowthMb,
  PICTURE_SIDE,
} from "./outsized/picture";
import { emptyEntries } from "./outsized/server-lists";
import { outsizedPackagePeakMb, PACKAGE_MB } from "./outsized/update-package";

const MB = 1_000_000;
const ANSWER_MB = 191;
const ANSWER_BUDGET_MB = 600;
const PACK_MB = 95;
const PACK_COUNT = 3;
const PIECE_BYTES = 3 * 1024 * 1024;
const PROFILE = "1.20.4";
const LAUNCHED = { version: "1.21.1", loader: "vanilla" };
const LIST_BYTES = 32 << 20;
const GROWTH_BUDGET_MB = 100;
const PACKAGE_BUDGET_MB = 64;
const FRAGMENTS_BUDGET_MB = 64;

/** A search answer of `ANSWER_MB`, sent in pieces without a declared length, as a misbehaving service might. */
async function* outsizedSearch() {
  const hit = JSON.stringify({ slug: "filler", title: "Filler", description: "x".repeat(900) });
  const piece = `${hit},`.repeat(Math.floor(MB / (hit.length + 1)));
  yield '{"hits":[';
  for (let sent = 0; sent < ANSWER_MB * MB; sent += piece.length) yield piece;
  yield `${hit}],"total_hits":1}`;
}

/** A resource pack of `PACK_MB` that does not compress, as the textures of a large one do not. */
function largePack(name: string): Buffer {
  const description = `${name}, in high resolution`;
  return zip({ "pack.mcmeta": { pack: { pack_format: 22, description } }, "textures.bin": randomBytes(PACK_MB * MB) });
}

async function searchPeakMb(launcher: Launcher): Promise<number> {
  launcher.sandbox.script(`${MODRINTH_API}/search`, { handle: () => outsizedSearch(), times: 1 });
  const query = { version: PROFILE, query: "", category: "", sort: "downloads", offset: 0 };
  const refusal = await launcher.failure("mods_browse", query);
  if (!refusal.includes("larger than")) throw new Error(`The answer was not refused for its size: ${refusal}`);
  return peakMemoryMb(launcher.pid ?? 0);
}

/** The content in pieces of 4 MiB of base64, as the pages send a large file. */
function base64Pieces(content: Buffer): string[] {
  const pieces: string[] = [];
  for (let start = 0; start < content.length; start += PIECE_BYTES) {
    pieces.push(content.subarray(start, start + PIECE_BYTES).toString("base64"));
  }
  return pieces;
}

/** Sends each pack in a call of its own and in pieces, as the pages do with files this large. */
async function dropPeakMb(launcher: Launcher, packs: Buffer[]): Promise<number> {
  for (const [index, pack] of packs.entries()) {
    const files = [{ name: `large-${index}.zip`, size: pack.length, dataBase64: base64Pieces(pack) }];
    const result = await launcher.call<{ added: string[] }>("packs_add_files", { version: PROFILE, files });
    if (result.added.length !== 1) throw new Error(`large-${index}.zip was not added.`);
  }
  return peakMemoryMb(launcher.pid ?? 0);
}

function reportGrowth(name: string, growthMb: number, budgetMb: number) {
  report({ name, referenceName: "the budget", goal: 1, unit: "MB" }, growthMb, budgetMb);
}

/** A launch of a profile whose server list, as a modpack may carry it, holds `LIST_BYTES` of empty entries. */
async function serverListPeakMb(launcher: Launcher): Promise<number> {
  await launcher.signInAsGuest();
  await installGame(launcher, LAUNCHED);
  putFile(join(launcher.home.gameDir, "instances", LAUNCHED.version, "servers.dat"), emptyEntries(LIST_BYTES));
  resetPeakMemory(launcher.pid ?? 0);
  const settled = peakMemoryMb(launcher.pid ?? 0);
  await launchAndStop(launcher, LAUNCHED);
  return peakMemoryMb(launcher.pid ?? 0) - settled;
}

const launcher = await Launcher.open();
try {
  furnishProfile(launcher.home.gameDir, PROFILE);
  const packs = Array.from({ length: PACK_COUNT }, (_, index) => largePack(`Large ${index}`));
  const packsMb = packs.reduce((sum, pack) => sum + pack.length, 0) / MB;
  await launcher.call("packs_list", { version: PROFILE });
  const settled = peakMemoryMb(launcher.pid ?? 0);

  resetPeakMemory(launcher.pid ?? 0);
  const searchPeak = await searchPeakMb(launcher);
  resetPeakMemory(launcher.pid ?? 0);
  const dropPeak = await dropPeakMb(launcher, packs);
  const listGrowth = await serverListPeakMb(launcher);

  console.log(`Peak memory before either: ${settled.toFixed(0)} MB`);
  report(
    {
      name: `Peak memory while refusing a ${ANSWER_MB} MB search answer`,
      referenceName: "the budget",
      goal: 1,
      unit: "MB",
    },
    searchPeak,
    ANSWER_BUDGET_MB,
  );
  report(
    {
      name: `Peak memory while adding ${PACK_COUNT} dropped ${PACK_MB} MB packs`,
      referenceName: "twice their size",
      goal: 1,
      unit: "MB",
    },
    dropPeak,
    2 * packsMb,
  );
  reportGrowth(
    `Launcher growth at a launch with a ${LIST_BYTES >> 20} MiB list of empty servers`,
    listGrowth,
    GROWTH_BUDGET_MB,
  );
} finally {
  await launcher.close();
}

reportGrowth(
  `Launcher growth while refusing a ${PACKAGE_MB} MB update package`,
  await outsizedPackagePeakMb(),
  PACKAGE_BUDGET_MB,
);
reportGrowth(
  `Launcher growth while a realtime message of ${FRAGMENTS_MIB} MiB arrives in fragments`,
  await outsizedFragmentsGrowthMb(),
  FRAGMENTS_BUDGET_MB,
);
reportGrowth(
  `Web process growth while listing a mod whose icon declares ${PICTURE_SIDE} × ${PICTURE_SIDE} pixels`,
  await outsizedIconGrowthMb(),
  GROWTH_BUDGET_MB,
);
for (const spelling of Object.keys(ICON_SPELLINGS) as IconSpelling[]) {
  reportGrowth(
    `Web process growth while browsing mods whose icons, given as ${spelling}, declare ${PICTURE_SIDE} × ${PICTURE_SIDE} pixels`,
    await outsizedBrowseIconsGrowthMb(spelling),
    GROWTH_BUDGET_MB,
  );
}

// A gallery of full-HD screenshots in a profile's folder, as the game leaves them.
import { join } from "node:path";
import { putFiles } from "../sandbox/make/content";
import { drawScenery } from "../sandbox/make/scenery";

/** Distinct pictures; the files repeat them, and each file is still read and decoded on its own. */
const PICTURES = 25;
/** As the game takes them in a full-HD window: 1920×1080. */
const PICTURE_SCALE = 12;
const HOUR_MS = 3_600_000;

/** Drawn on first use and kept: drawing them takes far longer than writing thousands of files. */
let drawn: Buffer[] | undefined;

function pictures(): Buffer[] {
  drawn ??= Array.from({ length: PICTURES }, (_, index) =>
    drawScenery(`view ${index}`, undefined, PICTURE_SCALE).png(),
  );
  return drawn;
}

/** One of the distinct pictures, by any number. */
export const screenshotPicture = (index: number): Buffer => pictures()[index % PICTURES] ?? Buffer.alloc(0);

/** Puts `count` screenshots into the profile, an hour apart. */
export function putScreenshots(gameDir: string, profile: string, count: number) {
  const drawnPictures = pictures();
  const folder = join(gameDir, "instances", profile, "screenshots");
  for (let index = 0; index < count; index++) {
    const name = `2026-12-${String(1 + (index % 28)).padStart(2, "0")}_${index}.png`;
    putFiles(folder, { [name]: drawnPictures[index % PICTURES] ?? Buffer.alloc(0) }, index * HOUR_MS);
  }
}

import { ignore } from "@/lib";

/**
 * The faces of Home's headings and bold figures. The loading screen uses none of them, so the engine would fetch them
 * only once it lays Home out, show that layout in the fallback font, and lay Home out again when they arrive.
 */
const HOME_FACES = [
  "700 1em Manrope",
  "800 1em Manrope",
  '600 1em "Bricolage Grotesque"',
  '700 1em "Bricolage Grotesque"',
  '800 1em "Bricolage Grotesque"',
];

/** Fetches them while the boot waits for the native side. Never waits itself. */
export function fetchHomeFaces() {
  for (const face of HOME_FACES) document.fonts.load(face).catch(ignore);
}

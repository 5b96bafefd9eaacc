import { expect, test } from "vitest";

/** The pages' sources by their path, without tests. */
const SOURCES = import.meta.glob<string>(["../**/*.{ts,tsx}", "!../**/*.test.*"], {
  query: "?raw",
  import: "default",
  eager: true,
});

/** What makes the engine decode a picture from an address. */
const DECODES =
  /<img\b|<video\b[^>]*\bposter=\{(?!poster\b|eclipsePoster\b)|backgroundImage:|new Image\(|new (Image|Texture)Loader\(/;

/** The gate's own element and texture loader, and where the page shows pictures that it carries, or the player's file before it is sent. */
const OWN_PICTURES = [
  "./Picture.tsx",
  "../shared/stage/loadImage.ts",
  "./Emblem.tsx",
  "../shared/art/LandscapeBackdrop.tsx",
  "../shared/art/VersionArt.tsx",
  "../shared/art/pictures.ts",
  "../features/friends/chat/PendingImage.tsx",
];

test("every other picture that the page shows passes through the loader, which checks its header", () => {
  const unchecked = Object.entries(SOURCES)
    .filter(([path, source]) => !OWN_PICTURES.includes(path) && DECODES.test(source))
    .map(([path]) => path);
  expect(unchecked).toEqual([]);
});

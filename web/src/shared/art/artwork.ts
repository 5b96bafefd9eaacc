const FOLDER = "../../assets/art";

/** The pictures that `scripts/art` renders. */
const FILES = import.meta.glob<string>("../../assets/art/*.webp", { eager: true, import: "default" });

const picture = (name: string): string | undefined => FILES[`${FOLDER}/${name}.webp`];

export interface Artwork {
  still: string;
  animation: string | undefined;
}

/** The rendered pictures of a family, if it has any. */
export function findArtwork(family: string, wide: boolean): Artwork | undefined {
  const still = (wide && picture(`${family}-wide-still`)) || picture(`${family}-still`);
  if (!still) return undefined;
  return { still, animation: picture(wide ? `${family}-wide` : family) };
}

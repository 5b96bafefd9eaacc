/** What a player wears and keeps, as the service sends it; the stand-in service keeps the same records. */

/** Cosmetic ids by category. */
export type Slots = Record<string, string>;

export interface Outfit {
  id: string;
  name: string;
  slots: Slots;
}

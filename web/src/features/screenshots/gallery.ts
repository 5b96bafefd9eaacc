/** Which screenshots are shown, and how they are described. */
import type { Screenshot } from "@/bridge";
import { containsText, DAY_AND_MONTH, formatDate, KIB, MIB, TIME_OF_DAY } from "@/lib";

const ORDERS = {
  new: (a: Screenshot, b: Screenshot) => b.date - a.date,
  old: (a: Screenshot, b: Screenshot) => a.date - b.date,
  big: (a: Screenshot, b: Screenshot) => b.size - a.size,
};

export interface View {
  /** Null shows every version. */
  version: string | null;
  search: string;
  sort: keyof typeof ORDERS;
}

export function shownShots(shots: Screenshot[], { version, search, sort }: View): Screenshot[] {
  return shots
    .filter((shot) => (version === null || shot.version === version) && containsText(shot.name, search.trim()))
    .toSorted(ORDERS[sort]);
}

/** In order of first appearance. */
export function countByVersion(shots: Screenshot[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const { version } of shots) counts.set(version, (counts.get(version) ?? 0) + 1);
  return counts;
}

export function diskTotal(shots: Screenshot[]): string {
  const bytes = shots.reduce((sum, { size }) => sum + size, 0);
  return bytes >= MIB ? `${(bytes / MIB).toFixed(1)} MB` : `${Math.round(bytes / KIB)} KB`;
}

export const takenAt = ({ date }: Screenshot) => formatDate(date, { ...DAY_AND_MONTH, ...TIME_OF_DAY });

export const bareName = ({ name }: Screenshot) => name.replace(/\.png$/i, "");

/** How much memory the game gets. */

export const MB_PER_GB = 1024;

/** What a game needs on a machine with this much memory: more does not help, and less leaves the system short. */
export function recommendedMemoryMb(ramGb: number): number {
  if (ramGb <= 6) return 2048;
  return ramGb <= 12 ? 3072 : 4096;
}

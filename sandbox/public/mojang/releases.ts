/** The releases that the sandbox publishes, newest first. */
export const RELEASES = [
  ["26.1.2", "26.1.1", "26.1"],
  ["1.21.11", "1.21.10", "1.21.8", "1.21.5", "1.21.4", "1.21.1", "1.21"],
  ["1.20.6", "1.20.4", "1.20.2", "1.20.1", "1.20"],
  ["1.19.4", "1.19.2", "1.18.2", "1.17.1", "1.16.5", "1.16.4", "1.15.2", "1.14.4", "1.13.2"],
  ["1.12.2", "1.12", "1.8.9", "1.8.8", "1.7.10", "1.7.2"],
].flat();

export const SNAPSHOT = "26.2-snapshot-1";

export function isAtLeast(version: string, other: string): boolean {
  return version.localeCompare(other, "en", { numeric: true }) >= 0;
}

export function javaMajorOf(version: string): number {
  if (isAtLeast(version, "26")) return 25;
  if (isAtLeast(version, "1.20.5")) return 21;
  if (isAtLeast(version, "1.18")) return 17;
  return isAtLeast(version, "1.17") ? 16 : 8;
}

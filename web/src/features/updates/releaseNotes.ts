import { orvel } from "@/bridge";
import { compareVersions } from "@/lib";
import { fetchReleaseNotes, type ReleaseNotes } from "@/service";

const COMPARED_PARTS = 3;

function isNewer(version: string, than: string): boolean {
  const significant = (text: string) => text.split(".", COMPARED_PARTS).join(".");
  return compareVersions(significant(version), significant(than)) > 0;
}

/** The releases that the player has not seen, when this is the first start after an update. Marks them as seen. */
export async function takeUnseenReleases(): Promise<ReleaseNotes[]> {
  const [{ lastSeenVersion, lastSeenRelease }, { version }] = await Promise.all([
    orvel.settings.get(),
    orvel.app.info(),
  ]);
  if (lastSeenVersion !== version) await orvel.settings.set({ lastSeenVersion: version });
  if (!lastSeenVersion || !isNewer(version, lastSeenVersion)) return [];

  const releases = await fetchReleaseNotes();
  const [newest] = releases;
  if (!newest) return [];
  await orvel.settings.set({ lastSeenRelease: newest.version });
  return lastSeenRelease ? releases.filter((release) => isNewer(release.version, lastSeenRelease)) : [newest];
}

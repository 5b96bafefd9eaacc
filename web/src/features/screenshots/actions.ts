/** What a player does with screenshots. Each says that it worked, and rejects when it did not. */
import { orvel, type Screenshot } from "@/bridge";
import { copyText } from "@/lib";
import { formatCount } from "@/service";
import { toast } from "@/state";
import { moveSharedLink, setSharedLink, sharedLink } from "./sharedLinks";

export async function copyShot(id: string) {
  await orvel.shots.copy(id);
  toast("Screenshot copied", "Paste it into Discord or anywhere else.");
}

export async function shareShot(shot: Screenshot) {
  const { id } = shot;
  const link = sharedLink(shot);
  if (link) {
    await copyText(link);
    return toast("Link copied", "Paste it anywhere: Discord shows the picture.");
  }
  setSharedLink(id, (await orvel.shots.share(id)).page);
  toast("Link copied", "Paste it anywhere: Discord shows the picture. Manage your shared screenshots on the website.");
}

/** Answers the new list and the screenshot's id in it. */
export async function renameShot(shot: Screenshot, name: string, before: Screenshot[]) {
  const shots = await orvel.shots.rename(shot.id, name);
  const knownIds = new Set(before.map(({ id }) => id));
  // A running game may have added others since the list was read.
  const renamed = shots.find(({ id, date, size }) => !knownIds.has(id) && date === shot.date && size === shot.size);
  if (renamed) moveSharedLink(shot.id, renamed.id);
  toast("Screenshot renamed");
  return { shots, id: renamed?.id ?? shot.id };
}

/** Skips those that cannot be removed, and fails only when none could. */
export async function trashShots(ids: string[]) {
  const failures: unknown[] = [];
  for (const id of ids) {
    await orvel.shots.remove(id).then(
      () => setSharedLink(id, undefined),
      (error: unknown) => failures.push(error),
    );
  }
  const count = ids.length - failures.length;
  if (count === 0) throw failures[0];
  toast(count === 1 ? "Screenshot moved to the trash" : `${formatCount(count)} screenshots moved to the trash`);
}

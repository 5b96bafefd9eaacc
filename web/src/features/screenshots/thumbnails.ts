/** Small copies of the pictures for the tiles: a long gallery scrolls past full-size ones too slowly. */
import { useEffect, useState } from "react";
import { orvel, type Screenshot } from "@/bridge";

/** Asked for once for each version of a file, and kept while the launcher runs. */
const made = new Map<string, Promise<string>>();

function thumbnailOf(shot: Screenshot): Promise<string> {
  const key = `${shot.id}\n${shot.date}\n${shot.size}`;
  let thumbnail = made.get(key);
  if (!thumbnail) {
    // A picture that cannot be made small is shown as it is.
    thumbnail = orvel.shots.thumbnail(shot.id).catch(() => shot.url);
    made.set(key, thumbnail);
  }
  return thumbnail;
}

/** The address of the tile's picture once it is known. */
export function useThumbnail(shot: Screenshot): string | undefined {
  const [shown, setShown] = useState<{ of: Screenshot; url: string }>();
  useEffect(() => {
    let wanted = true;
    void thumbnailOf(shot).then((url) => wanted && setShown({ of: shot, url }));
    return () => {
      wanted = false;
    };
  }, [shot]);
  return shown?.of === shot ? shown.url : undefined;
}

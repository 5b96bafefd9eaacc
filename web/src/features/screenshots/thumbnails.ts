/** Small copies of the pictures for the tiles: a long gallery scrolls past full-size ones too slowly. */
import { useEffect, useState } from "react";
import { orvel, type Screenshot } from "@/bridge";

/** Asked for once for each version of a file, and kept while the launcher runs. */
const made = new Map<string, Promise<string>>();

const versionOf = ({ id, date, size }: Screenshot) => `${id}\n${date}\n${size}`;

function thumbnailOf(version: string, id: string, fullSize: string): Promise<string> {
  let thumbnail = made.get(version);
  if (!thumbnail) {
    // A picture that cannot be made small is shown as it is.
    thumbnail = orvel.shots.thumbnail(id).catch(() => fullSize);
    made.set(version, thumbnail);
  }
  return thumbnail;
}

/** The address of the tile's picture once it is known. A list read again keeps what was shown. */
export function useThumbnail(shot: Screenshot): string | undefined {
  const { id, url: fullSize } = shot;
  const version = versionOf(shot);
  const [shown, setShown] = useState<{ version: string; url: string }>();
  useEffect(() => {
    let wanted = true;
    void thumbnailOf(version, id, fullSize).then((url) => wanted && setShown({ version, url }));
    return () => {
      wanted = false;
    };
  }, [version, id, fullSize]);
  return shown?.version === version ? shown.url : undefined;
}

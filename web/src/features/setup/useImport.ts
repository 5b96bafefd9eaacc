/** The wizard's look for earlier game folders, and the copy of what the player chose from them. */
import { useEffect, useState } from "react";
import { orvel, type SetupPartId, type SetupScan } from "@/bridge";
import { toast, useAction, useLoad } from "@/state";
import { countAll, startsChosen } from "./rules";

const NOTHING_FOUND: SetupScan = { found: false, path: "", parts: [] };

function reportCopy(copied: number, skipped: number) {
  const title = copied === 0 ? "Nothing new to copy" : copied === 1 ? "Copied 1 item" : `Copied ${copied} items`;
  const body =
    skipped > 0
      ? `${skipped} skipped. Existing destination files were kept.`
      : "Your original files were left untouched.";
  toast(title, body);
}

function suggestedParts(scan: SetupScan | undefined): Set<SetupPartId> {
  return new Set(scan?.parts.map((part) => part.id).filter(startsChosen));
}

/** `key` changes when another version or game folder is chosen, which asks again. */
export function useImport(version: string, key: string) {
  const { data: scan } = useLoad(() => orvel.setup.scan(version).catch(() => NOTHING_FOUND), {
    key: `${version}\n${key}`,
  });
  // Until the player changes anything, what a new answer suggests.
  const [picked, setPicked] = useState<{ from: SetupScan; parts: Set<SetupPartId> }>();
  const chosen = picked && picked.from === scan ? picked.parts : suggestedParts(scan);
  const [progress, setProgress] = useState<{ done: number; total: number }>();
  const [copied, setCopied] = useState<number>();
  const { run, busy: importing } = useAction();

  useEffect(() => orvel.setup.onProgress(({ part, done, total }) => part && setProgress({ done, total })), []);

  function toggle(part: SetupPartId) {
    const parts = new Set(chosen);
    if (!parts.delete(part)) parts.add(part);
    if (scan) setPicked({ from: scan, parts });
  }

  /** Answers whether the wizard may go on. */
  async function copy(): Promise<boolean> {
    if (chosen.size === 0) return true;
    let complete = false;
    setProgress({ done: 0, total: 0 });
    await run("Couldn't copy your files", async () => {
      const result = await orvel.setup.importFiles(version, [...chosen]);
      const count = countAll(result.copied);
      setCopied((earlier = 0) => earlier + count);
      reportCopy(count, countAll(result.skipped));
      const failed = countAll(result.failed);
      if (failed > 0) {
        throw new Error(failed === 1 ? "1 item couldn't be copied." : `${failed} items couldn't be copied.`);
      }
      complete = true;
    });
    setProgress(undefined);
    return complete;
  }

  return { scan, chosen, toggle, copy, importing, progress, copied };
}

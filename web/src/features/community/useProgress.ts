import { useState } from "react";
import { usePageEvent } from "@/lib";
import { formatCount, serviceApi, type ClaimAnswer, type LevelUp } from "@/service";
import { toast, useAction, useLoad } from "@/state";

function levelUpToast({ level, coins }: LevelUp) {
  toast(`Level ${level}!`, `You got ${formatCount(coins)} coins for leveling up.`, "info", { cat: "coins" });
}

const CLAIMED_SHOWN_MS = 900;

/** The daily reward and the missions, with claiming both. */
export function useProgress() {
  const progress = useLoad(serviceApi.progress);
  usePageEvent("orvel:progress", () => void progress.reload());
  const { run, isBusy } = useAction();
  const [justClaimed, setJustClaimed] = useState<number | null>(null);

  const apply = ({ progress: next, levelUp }: ClaimAnswer, otherwise: () => void) => {
    progress.setData(next);
    if (levelUp) levelUpToast(levelUp);
    else otherwise();
  };

  const claimDaily = () =>
    run(
      "Couldn't claim it",
      async () => {
        const answer = await serviceApi.claimDaily();
        setJustClaimed(answer.day);
        setTimeout(() => setJustClaimed(null), CLAIMED_SHOWN_MS);
        apply(answer, () =>
          toast(`Day ${answer.day}: +${formatCount(answer.coins)} coins`, undefined, "info", { cat: "coins" }),
        );
      },
      "daily",
    );

  const claimMission = (id: string) =>
    run(
      "Couldn't claim it",
      async () => {
        const answer = await serviceApi.claimMission(id);
        const coins = answer.coins > 0 ? ` and ${formatCount(answer.coins)} coins` : "";
        apply(answer, () => toast(`+${answer.xp} XP${coins}`, undefined, "info", { cat: "coins" }));
      },
      id,
    );

  return { progress: progress.data, justClaimed, claimDaily, claimMission, isBusy };
}

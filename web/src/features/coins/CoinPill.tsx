import { Coins } from "lucide-react";
import { useEffect, useEffectEvent, useState } from "react";
import { clamp } from "@/lib";
import { formatCount } from "@/service";
import { appStore, useApp } from "@/state";

const COUNT_MS = 700;

/** Runs from the number on screen to `target`, slowing down as it arrives. */
function useCountUp(target: number): number {
  const [shown, setShown] = useState(target);
  const currentlyShown = useEffectEvent(() => shown);
  useEffect(() => {
    const from = currentlyShown();
    if (from === target) return;
    const startedAt = performance.now();
    let frame = requestAnimationFrame(function count() {
      const elapsed = clamp((performance.now() - startedAt) / COUNT_MS, 0, 1);
      setShown(Math.round(from + (target - from) * (1 - (1 - elapsed) ** 3)));
      if (elapsed < 1) frame = requestAnimationFrame(count);
    });
    return () => cancelAnimationFrame(frame);
  }, [target]);
  return shown;
}

/** The title bar's coin counter, which opens the checkout. */
export function CoinPill() {
  const coins = useCountUp(useApp((state) => state.user?.coins ?? 0));
  return (
    <button
      type="button"
      className="bar-pill"
      title="Your coins · buy more"
      onClick={() => appStore.getState().openCoins(true)}
    >
      <Coins size={14} color="var(--orvel)" />
      <span className="sensitive">{formatCount(coins)}</span>
    </button>
  );
}

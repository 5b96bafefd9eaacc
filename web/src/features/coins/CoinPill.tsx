import { Coins } from "lucide-react";
import { useEffect, useEffectEvent, useState } from "react";
import { clamp } from "@/lib";
import { formatCount } from "@/service";
import { openCheckout, useCoins } from "./wallet";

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

export function CoinCounter() {
  const coins = useCountUp(useCoins());
  return (
    <>
      <Coins size={14} color="var(--orvel)" />
      <span className="sensitive">{formatCount(coins)}</span>
    </>
  );
}

/** The title bar's coin counter, which opens the checkout. */
export function CoinPill() {
  const coins = useCoins();
  return (
    <button
      type="button"
      className="bar-pill"
      title="Your coins · buy more"
      aria-label={`Your coins: ${formatCount(coins)}`}
      onClick={openCheckout}
    >
      <CoinCounter />
    </button>
  );
}

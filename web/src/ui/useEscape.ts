import { useEffect, useEffectEvent } from "react";

const layers: (() => void)[] = [];

function closeTopLayer(event: KeyboardEvent) {
  if (event.key === "Escape" && !event.defaultPrevented) layers.at(-1)?.();
}

/** Calls `onEscape` for the Escape key, but only while no layer that opened later is on top. */
export function useEscape(onEscape: (() => void) | undefined, active = true) {
  const escape = useEffectEvent(() => onEscape?.());
  useEffect(() => {
    if (!active) return;
    const layer = () => escape();
    layers.push(layer);
    window.addEventListener("keydown", closeTopLayer);
    return () => void layers.splice(layers.indexOf(layer), 1);
  }, [active]);
}

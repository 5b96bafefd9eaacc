import { useEffect, useRef } from "react";
import { SECOND } from "@/lib";
import { useMotionAllowed } from "@/state";
import { drawSpark, moveSparks, scatterSparks, type Box, type Spark } from "./sparks";
import "./backdrop.css";

const MAX_STEP_SECONDS = 0.05;

function clearedContext(canvas: HTMLCanvasElement, box: Box) {
  const width = Math.round(box.width * devicePixelRatio);
  const height = Math.round(box.height * devicePixelRatio);
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  const context = canvas.getContext("2d");
  context?.setTransform(devicePixelRatio, 0, 0, devicePixelRatio, 0, 0);
  context?.clearRect(0, 0, box.width, box.height);
  return context;
}

/** Runs until the answered function is called. */
function animate(canvas: HTMLCanvasElement, density: number): () => void {
  let sparks: Spark[] | undefined;
  let previousTime: number | undefined;
  let frame = requestAnimationFrame(drawFrame);

  function drawFrame(time: number) {
    const box = { width: canvas.clientWidth, height: canvas.clientHeight };
    const context = box.width > 0 && clearedContext(canvas, box);
    if (context) {
      sparks ??= scatterSparks(density, box);
      moveSparks(sparks, box, Math.min(MAX_STEP_SECONDS, (time - (previousTime ?? time)) / SECOND));
      sparks.forEach((spark) => drawSpark(context, spark));
    }
    previousTime = time;
    frame = requestAnimationFrame(drawFrame);
  }

  return () => cancelAnimationFrame(frame);
}

/** `density` embers that rise through the positioned parent. */
export function SparksCanvas({ density }: { density: number }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const moving = useMotionAllowed();
  useEffect(() => {
    if (moving && canvas.current) return animate(canvas.current, density);
  }, [moving, density]);
  return <canvas ref={canvas} className="art-sparks" aria-hidden />;
}

/** Embers that rise through a box, in CSS pixels and seconds. */

const OFFSCREEN = 10;
const FADE_IN_SHARE = 0.1;
const GLOW_RADII = 5;

export interface Box {
  width: number;
  height: number;
}

export type Spark = ReturnType<typeof newSpark>;

function newSpark(box: Box) {
  return {
    x: Math.random() * box.width,
    y: box.height + OFFSCREEN,
    speedX: (Math.random() - 0.5) * 10,
    speedY: -(10 + Math.random() * 26),
    age: 0,
    life: 5 + Math.random() * 7,
    radius: 0.6 + Math.random() * 1.4,
  };
}

export function scatterSparks(count: number, box: Box): Spark[] {
  return Array.from({ length: count }, () => ({
    ...newSpark(box),
    y: Math.random() * box.height,
    age: Math.random() * 5,
  }));
}

export function moveSparks(sparks: Spark[], box: Box, step: number) {
  sparks.forEach((spark, index) => {
    spark.age += step;
    spark.x += (spark.speedX + Math.sin(spark.age * 1.6 + index) * 6) * step;
    spark.y += spark.speedY * step;
    if (spark.age > spark.life || spark.y < -OFFSCREEN) sparks[index] = newSpark(box);
  });
}

/** Wide enough that the largest glow on a dense screen is drawn smaller than it. */
const GLOW_SIDE = 64;
let glowPicture: HTMLCanvasElement | null | undefined;

/**
 * An ember's glow at full strength, painted once. A gradient made for every ember in every frame left the page with
 * far more native memory than its collector counted, and the web process grew by a megabyte a second until it ran.
 */
function glow(): HTMLCanvasElement | null {
  if (glowPicture !== undefined) return glowPicture;
  const picture = Object.assign(document.createElement("canvas"), { width: GLOW_SIDE, height: GLOW_SIDE });
  const context = picture.getContext("2d");
  const middle = GLOW_SIDE / 2;
  const gradient = context?.createRadialGradient(middle, middle, 0, middle, middle, middle);
  gradient?.addColorStop(0, "rgba(255, 190, 120, 1)");
  gradient?.addColorStop(0.3, "rgba(255, 159, 10, 0.35)");
  gradient?.addColorStop(1, "rgba(245, 158, 11, 0)");
  if (context && gradient) {
    context.fillStyle = gradient;
    context.fillRect(0, 0, GLOW_SIDE, GLOW_SIDE);
  }
  glowPicture = context ? picture : null;
  return glowPicture;
}

export function drawSpark(context: CanvasRenderingContext2D, { x, y, age, life, radius }: Spark) {
  const picture = glow();
  if (!picture) return;
  const spent = age / life;
  const opacity = 0.85 * (spent < FADE_IN_SHARE ? spent / FADE_IN_SHARE : 1 - spent);
  const reach = GLOW_RADII * radius;
  // A value outside 0 to 1 would be ignored, leaving the previous ember's.
  context.globalAlpha = Math.min(1, Math.max(0, opacity));
  context.drawImage(picture, x - reach, y - reach, 2 * reach, 2 * reach);
}

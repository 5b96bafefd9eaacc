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

export function drawSpark(context: CanvasRenderingContext2D, { x, y, age, life, radius }: Spark) {
  const spent = age / life;
  const opacity = 0.85 * (spent < FADE_IN_SHARE ? spent / FADE_IN_SHARE : 1 - spent);
  const reach = GLOW_RADII * radius;
  const glow = context.createRadialGradient(x, y, 0, x, y, reach);
  glow.addColorStop(0, `rgba(255, 190, 120, ${opacity})`);
  glow.addColorStop(0.3, `rgba(255, 159, 10, ${0.35 * opacity})`);
  glow.addColorStop(1, "rgba(245, 158, 11, 0)");
  context.fillStyle = glow;
  context.fillRect(x - reach, y - reach, 2 * reach, 2 * reach);
}

export const PIXELS_PER_BLOCK = 16;
export const FULL_TURN = 2 * Math.PI;

export function radians(degrees: number): number {
  return (degrees * Math.PI) / 180;
}

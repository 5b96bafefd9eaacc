import { expect, it } from "vitest";
import { Drawing, type Brush } from "./Drawing";
import { Pixels, toRgba } from "./Pixels";
import { isCapeSize, plainCape, seeThroughCount, sheetFrom } from "./template";

const RED = toRgba("#ff0000");
const brush = (change: Partial<Brush>): Brush => ({
  tool: "pencil",
  colour: "#ff0000",
  opacity: 1,
  size: 1,
  ...change,
});

function painted(drawing: Drawing): string[] {
  const { sheet } = drawing;
  const points = Array.from({ length: sheet.width * sheet.height }, (_, at) => ({
    x: at % sheet.width,
    y: Math.floor(at / sheet.width),
  }));
  return points.filter((point) => sheet.get(point).join() === RED.join()).map(({ x, y }) => `${x},${y}`);
}

it.each([
  [2, ["5,5", "6,5", "5,6", "6,6"]],
  [3, ["4,4", "5,4", "6,4", "4,5", "5,5", "6,5", "4,6", "5,6", "6,6"]],
])("paints a brush of size %i from the pixel under the pointer", (size, pixels) => {
  const drawing = new Drawing(new Pixels(64, 32));
  drawing.press({ x: 5, y: 5 }, brush({ size }));
  drawing.release();
  expect(painted(drawing).sort()).toEqual(pixels.sort());
});

it("floods only what touches the start in its colour, and a fill that changes nothing is still a step", () => {
  const drawing = new Drawing(new Pixels(8, 4));
  drawing.press({ x: 2, y: 0 }, brush({ tool: "line" }));
  drawing.drag({ x: 2, y: 3 });
  drawing.release();
  drawing.press({ x: 0, y: 0 }, brush({ tool: "fill", colour: "#ff0000" }));
  expect(painted(drawing)).toHaveLength(4 + 2 * 4);

  const before = drawing.sheet.data.join();
  drawing.press({ x: 1, y: 1 }, brush({ tool: "fill" }));
  expect(drawing.sheet.data.join()).toBe(before);
  drawing.undo();
  drawing.undo();
  expect(painted(drawing)).toHaveLength(4);
});

it.each([
  [64, 32, true],
  [22, 17, true],
  [1024, 512, true],
  [64, 64, false],
  [96, 48, false],
  [2048, 1024, false],
])("takes a %i by %i picture as a cape: %s", (width, height, accepted) => {
  expect(isCapeSize({ width, height })).toBe(accepted);
});

it("scales a large import down to the largest factor and puts a bare template at the top left", () => {
  expect(sheetFrom(new Pixels(1024, 512))).toMatchObject({ width: 512, height: 256 });
  const template = new Pixels(22, 17);
  template.fill({ x: 0, y: 0, width: 22, height: 17 }, RED);
  const sheet = sheetFrom(template);
  expect([sheet.width, sheet.height, sheet.get({ x: 21, y: 16 }).join(), sheet.get({ x: 22, y: 16 })[3]]).toEqual([
    64,
    32,
    RED.join(),
    0,
  ]);
});

it("counts the see-through pixels on the outside of the cape", () => {
  const cape = plainCape(1);
  expect(seeThroughCount(cape)).toBe(0);
  cape.set({ x: 3, y: 4 }, [0, 0, 0, 249]);
  expect(seeThroughCount(cape)).toBe(1);
});

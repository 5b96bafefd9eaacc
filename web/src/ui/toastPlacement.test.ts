import { expect, test } from "vitest";
import { placeStack, type Box, type Room } from "./toastPlacement";

const box = (left: number, top: number, right: number, bottom: number): Box => ({ left, top, right, bottom });
const room = (width: number, height: number, parts: Partial<Room> = {}): Room => ({
  width,
  height,
  pageLeft: 84,
  pageTop: 40,
  cards: [],
  controls: [],
  ...parts,
});
const STACK = [340, 210] as const;

test.each([
  ["right of the rail", room(1024, 640), { left: 100, bottom: 16 }],
  ["beside a corner card", room(1280, 800, { cards: [box(100, 600, 460, 784)] }), { left: 472, bottom: 16 }],
  [
    "above a corner card in a narrow window",
    room(1024, 640, { cards: [box(100, 440, 700, 624)] }),
    { left: 100, bottom: 212 },
  ],
  [
    "in the lower right beside a dialog's buttons on the left",
    room(1024, 640, { controls: [box(177, 450, 500, 495)] }),
    { left: 668, bottom: 16 },
  ],
  [
    "above the buttons that fill a dialog's foot",
    room(1024, 640, { controls: [box(60, 580, 1000, 620), box(60, 100, 1000, 300)] }),
    { left: 100, bottom: 72 },
  ],
  [
    "in the upper right when the dialog's controls fill its lower half",
    room(1024, 640, { controls: [box(60, 300, 1000, 620)] }),
    { left: 668, bottom: 374 },
  ],
  [
    "above a dock as wide as the page, as far from the rail as without it",
    room(1024, 640, { cards: [box(84, 518, 1006, 622)] }),
    { left: 100, bottom: 134 },
  ],
  [
    "in the upper right, off a dock as wide as the page, when the page's work leaves no room above the dock",
    room(1024, 640, { cards: [box(84, 518, 1006, 622)], controls: [box(100, 300, 500, 500)] }),
    { left: 668, bottom: 374 },
  ],
  [
    "nowhere while a dialog's controls are everywhere",
    room(1024, 640, { controls: [box(60, 300, 1000, 620), box(60, 100, 1000, 140)] }),
    undefined,
  ],
])("the stack stands %s", (_, where, spot) => {
  expect(placeStack(where, ...STACK)).toEqual(spot);
});

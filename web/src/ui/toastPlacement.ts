/**
 * Where the toast stack may stand: clear of the rail, of the corner cards, of what an open dialog offers to press, and
 * of what the player works on.
 */

export const EDGE_PX = 16;
export const GAP_PX = 12;

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface Room {
  width: number;
  height: number;
  /** Where the page begins: right of the rail and below the title bar. */
  pageLeft: number;
  pageTop: number;
  /** The cards that stand in the lower left corner of the page. */
  cards: Box[];
  /** What must stay in sight: what an open dialog offers, or with none, what the player works on in the page. */
  controls: Box[];
}

/** The stack's lower left corner, measured from the window's lower left. */
export interface Spot {
  left: number;
  bottom: number;
}

const overlaps = (a: Box, b: Box) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

/** Beside the corner cards where the window is wide enough; above them where it is not. */
function cornerSpot(room: Room, stackWidth: number): Spot {
  if (room.cards.length === 0) return { left: room.pageLeft + EDGE_PX, bottom: EDGE_PX };
  const right = Math.max(...room.cards.map((card) => card.right));
  if (right + GAP_PX + stackWidth + EDGE_PX <= room.width) return { left: right + GAP_PX, bottom: EDGE_PX };
  const top = Math.min(...room.cards.map((card) => card.top));
  return { left: Math.min(...room.cards.map((card) => card.left)), bottom: room.height - top + GAP_PX };
}

/** The spots to try, in order: the page's lower left corner first, as the pages are laid out for it. */
function spotsOf(room: Room, width: number, height: number): Spot[] {
  const right = room.width - EDGE_PX - width;
  const top = room.height - room.pageTop - EDGE_PX - height;
  return [
    cornerSpot(room, width),
    { left: right, bottom: EDGE_PX },
    { left: right, bottom: top },
    { left: room.pageLeft + EDGE_PX, bottom: top },
  ];
}

function boxAt(room: Room, { left, bottom }: Spot, width: number, height: number): Box {
  return { left, right: left + width, bottom: room.height - bottom, top: room.height - bottom - height };
}

/**
 * The spot itself when the stack covers no control there; else, where it may rise, raised above the controls that it
 * would cover, as often as that frees it, or none once it would reach the title bar.
 */
function clearSpot(room: Room, spot: Spot, width: number, height: number, rising: boolean): Spot | undefined {
  let bottom = spot.bottom;
  for (;;) {
    const box = boxAt(room, { left: spot.left, bottom }, width, height);
    if (box.left < 0 || box.right > room.width || box.top < room.pageTop) return undefined;
    const covered = room.controls.filter((control) => overlaps(box, control));
    if (covered.length === 0) return { left: spot.left, bottom };
    if (!rising) return undefined;
    bottom = room.height - Math.min(...covered.map((control) => control.top)) + GAP_PX;
  }
}

/** The first corner where a stack of this size covers no control, then the first that it may rise in, else none. */
export function placeStack(room: Room, width: number, height: number): Spot | undefined {
  for (const rising of [false, true]) {
    for (const spot of spotsOf(room, width, height)) {
      const clear = clearSpot(room, spot, width, height, rising);
      if (clear) return clear;
    }
  }
  return undefined;
}

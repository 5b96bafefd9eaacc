/** Where the tour's card goes beside the highlighted element. */

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

const GAP = 14;
const MARGIN = 12;
/** A highlight at least this share of the window wide leaves no room beside it. */
const WIDE_SHARE = 0.35;

function clamp(value: number, size: number, room: number): number {
  return Math.max(MARGIN, Math.min(value, room - size - MARGIN));
}

/**
 * Right of the highlight, else below, else above; centred without one; never nearer an edge than the margin. Where
 * it fits neither below nor above, it goes left of a highlight that leaves room there, so as not to cover it.
 */
export function placeCard(highlight: Box | null, card: Size, view: Size): { left: number; top: number } {
  const place = highlight ? besideHighlight(highlight, card, view) : centred(card, view);
  return { left: clamp(place.left, card.width, view.width), top: clamp(place.top, card.height, view.height) };
}

function centred(card: Size, view: Size) {
  return { left: (view.width - card.width) / 2, top: (view.height - card.height) / 2 };
}

function besideHighlight(highlight: Box, card: Size, view: Size) {
  const right = highlight.x + highlight.width;
  const bottom = highlight.y + highlight.height;
  const middleX = highlight.x + highlight.width / 2 - card.width / 2;
  const middleY = highlight.y + highlight.height / 2 - card.height / 2;
  const above = highlight.y - GAP - card.height;
  if (right + GAP + card.width < view.width - MARGIN && highlight.width < view.width * WIDE_SHARE) {
    return { left: right + GAP, top: middleY };
  }
  if (bottom + GAP + card.height < view.height - MARGIN) return { left: middleX, top: bottom + GAP };
  const left = highlight.x - GAP - card.width;
  if (above < MARGIN && left >= MARGIN) return { left, top: middleY };
  return { left: middleX, top: above };
}

/** The element's box grown by `padding` on every side. */
export function paddedBox(rect: DOMRect, padding: number): Box {
  return {
    x: rect.x - padding,
    y: rect.y - padding,
    width: rect.width + 2 * padding,
    height: rect.height + 2 * padding,
  };
}

const MOVED = 0.5;

export function sameBox(a: Box | null, b: Box | null): boolean {
  if (!a || !b) return a === b;
  const keys = ["x", "y", "width", "height"] as const;
  return keys.every((key) => Math.abs(a[key] - b[key]) < MOVED);
}

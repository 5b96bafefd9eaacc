/**
 * Still art painted once into a picture. Where the processor paints, everything beneath a moving thing is painted
 * again at each of its steps, and a picture is far cheaper to paint again than the shapes and gradients it was made of.
 */
import { useEffect, useState, type RefObject } from "react";
import { storedAppearance } from "@/state";

/** How long a size must hold before it is painted again: a window being resized goes through many. */
const RESIZE_SETTLE_MS = 200;
/** Pictures kept for showing again, such as Home's each time it is opened. */
const KEPT_PICTURES = 4;

const kept = new Map<string, string>();

/** Keeps the picture as the newest, and lets go of the oldest beyond `KEPT_PICTURES`. */
function keep(key: string, address: string) {
  kept.delete(key);
  kept.set(key, address);
  for (const [oldest, oldAddress] of kept) {
    if (kept.size <= KEPT_PICTURES) break;
    kept.delete(oldest);
    URL.revokeObjectURL(oldAddress);
  }
}

function loadImage(source: string): Promise<HTMLImageElement> {
  return new Promise((loaded, failed) => {
    const image = new Image();
    image.onload = () => loaded(image);
    image.onerror = () => failed(new Error("The art could not be drawn."));
    image.src = source;
  });
}

/** The SVG element as a document of its own at the given size, without what the page's styles hide in it. */
function markupOf(svg: SVGSVGElement, width: number, height: number): string {
  const copy = svg.cloneNode(true) as SVGSVGElement;
  const shown = [svg, ...svg.querySelectorAll("*")];
  const copied = [copy, ...copy.querySelectorAll("*")];
  for (let index = shown.length - 1; index > 0; index--) {
    if (getComputedStyle(shown[index]!).display === "none") copied[index]!.remove();
  }
  copy.removeAttribute("display");
  copy.setAttribute("width", String(width));
  copy.setAttribute("height", String(height));
  renameIds(copy);
  return new XMLSerializer().serializeToString(copy);
}

/**
 * Gives the copy's ids names by their order. The drawing's own differ each time it is mounted, and the markup is the
 * key of a kept picture: with them, every opening of Home painted and kept a picture of its own.
 */
function renameIds(copy: SVGSVGElement): void {
  const elements = [copy, ...copy.querySelectorAll("*")];
  const names = new Map<string, string>();
  for (const element of elements) {
    if (!element.id) continue;
    names.set(element.id, `art${names.size}`);
    element.id = names.get(element.id) ?? element.id;
  }
  for (const element of elements) {
    for (const attribute of element.attributes) attribute.value = renamedReference(attribute.value, names);
  }
}

/** `url(#id)` and `#id` with the id's new name. */
function renamedReference(value: string, names: ReadonlyMap<string, string>): string {
  const url = /^url\(#(.+)\)$/.exec(value);
  const target = url?.[1] ?? (value.startsWith("#") ? value.slice(1) : undefined);
  const name = target === undefined ? undefined : names.get(target);
  if (name === undefined) return value;
  return url ? `url(#${name})` : `#${name}`;
}

/** Paints the markup at `width` × `height` device pixels; null where the page cannot paint into a canvas. */
async function paint(markup: string, width: number, height: number): Promise<string | null> {
  const canvas = document.createElement("canvas");
  const context = canvas.getContext("2d");
  if (!context) return null;
  canvas.width = width;
  canvas.height = height;
  const image = await loadImage(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(markup)}`);
  context.drawImage(image, 0, 0);
  const blob = await new Promise<Blob | null>((done) => canvas.toBlob(done));
  return blob && URL.createObjectURL(blob);
}

/** The pixels of the screen that `area` covers: the view's zoom is the player's interface scale. */
function deviceSize(area: Element): [number, number] {
  const pixels = devicePixelRatio * storedAppearance().scale;
  return [Math.round(area.clientWidth * pixels), Math.round(area.clientHeight * pixels)];
}

/**
 * The address of a picture of the SVG element in `svg`, which covers its parent, at the parent's size, painted again
 * once a new size has held; null until the first is ready, or where pictures cannot be painted.
 */
export function useStillPicture(svg: RefObject<SVGSVGElement | null>): string | null {
  const [address, setAddress] = useState<string | null>(null);
  useEffect(() => {
    const element = svg.current;
    const area = element?.parentElement;
    if (!element || !area || typeof ResizeObserver === "undefined") return;
    let latest = 0;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const show = async () => {
      const [width, height] = deviceSize(area);
      if (width === 0 || height === 0) return;
      const asked = ++latest;
      const key = markupOf(element, width, height);
      const address = kept.get(key) ?? (await paint(key, width, height).catch(() => null));
      if (!address) return;
      keep(key, address);
      if (asked === latest) setAddress(address);
    };
    let first = true;
    const observer = new ResizeObserver(() => {
      clearTimeout(timer);
      if (first) void show();
      else timer = setTimeout(() => void show(), RESIZE_SETTLE_MS);
      first = false;
    });
    observer.observe(area);
    return () => {
      latest = -1;
      clearTimeout(timer);
      observer.disconnect();
    };
  }, [svg]);
  return address;
}

import { fireEvent, render } from "@testing-library/react";
import type { ComponentProps } from "react";
import { afterEach, expect, test, vi } from "vitest";
import { VersionArt } from ".";
import { landscapeOf } from "./landscape";

afterEach(() => vi.unstubAllGlobals());

const show = (props: ComponentProps<typeof VersionArt>) => render(<VersionArt {...props} />).container;

const pictures = (container: Element) =>
  [...container.querySelectorAll("img.art-layer")].map(
    (image) => image.getAttribute("src")?.match(/([^/]+)\.webp/)?.[1],
  );

test.each([
  [{ family: "1.8" }, ["1.8-still"]],
  [{ family: "latest", live: true }, ["26-still", "26"]],
  [{ family: "1.16", wide: true, live: true }, ["1.16-wide-still", "1.16-wide"]],
  [{ family: "1.20", wide: true, live: true }, ["1.20-wide-still"]],
  [{ family: "1.8", small: true, live: true }, ["1.8-still"]],
  [{ family: "1.19", live: true }, []],
])("%o shows %o", (props, expected) => {
  expect(pictures(show(props))).toEqual(expected);
});

test("the picture moves under the pointer, unless the system reduces motion", () => {
  const container = show({ family: "1.7" });
  const art = container.firstElementChild!;
  fireEvent.pointerEnter(art);
  expect(pictures(container)).toEqual(["1.7-still", "1.7"]);
  fireEvent.pointerLeave(art);
  expect(pictures(container)).toEqual(["1.7-still"]);
  vi.stubGlobal("matchMedia", () => ({ matches: true }));
  fireEvent.pointerEnter(art);
  expect(pictures(container)).toEqual(["1.7-still"]);
});

test.each(["1.8", "1.19"])("%s is labelled unless small or bare", (family) => {
  const labels = [{}, { small: true }, { bare: true }].map(
    (props) => show({ family, label: "Name", ...props }).textContent,
  );
  expect(labels).toEqual(["Name", "", ""]);
});

test("a drawn landscape follows from the family's name", () => {
  const { stars, patches, farRidge } = landscapeOf("1.19");
  expect(stars[1]).toMatchObject({ x: 70, y: 56 });
  expect(patches[1]).toEqual({ x: 8, y: 140 });
  expect(farRidge).toContain("V70.1H6V70.1H12V70.1H18V70.1H24V70.1H30");
  expect(landscapeOf("1.18").farRidge).not.toBe(farRidge);
});

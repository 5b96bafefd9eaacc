import { act, render, screen } from "@testing-library/react";
import type { SkinViewer } from "skinview3d";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { emitPageEvent } from "@/lib";
import { emoteTable } from "./emotes/table";
import { loadImage } from "./loadImage";
import { SkinStage } from "./SkinStage";
import { standInViewer } from "./testing";
import { createViewer, releaseViewer } from "./viewer";

vi.mock("./viewer");
vi.mock("./loadImage");

/** The frames that the stage asked for, drawn only when the test paints. */
let frames = new Map<number, FrameRequestCallback>();
let lastFrame = 0;

function paint(times = 1) {
  for (let frame = 0; frame < times; frame++) {
    const due = frames;
    frames = new Map();
    act(() => due.forEach((draw) => draw(performance.now())));
  }
}

const drawn = (viewer: SkinViewer) => vi.mocked(viewer.render).mock.calls.length;

function setRootClass(name: string, on: boolean) {
  act(() => {
    document.documentElement.classList.toggle(name, on);
    emitPageEvent("orvel:activity");
  });
}

beforeEach(() => {
  vi.mocked(loadImage).mockResolvedValue(new Image());
  vi.stubGlobal("requestAnimationFrame", (draw: FrameRequestCallback) => {
    frames.set(++lastFrame, draw);
    return lastFrame;
  });
  vi.stubGlobal("cancelAnimationFrame", (frame: number) => frames.delete(frame));
});

afterEach(() => {
  frames.clear();
  document.documentElement.className = "";
  vi.useRealTimers();
});

it("says why there is no preview when WebGL is missing", () => {
  vi.mocked(createViewer).mockImplementation(() => {
    throw new Error("Error creating WebGL context.");
  });
  render(<SkinStage skin="skin.png" />);
  expect(screen.getByText(/needs WebGL/)).toBeTruthy();
});

it("stops turning for good after a drag", () => {
  const viewer = standInViewer();
  const { rerender } = render(<SkinStage skin="skin.png" spin={15} />);
  expect(viewer).toMatchObject({ autoRotate: true, autoRotateSpeed: 0.5 });
  viewer.controls.dispatchEvent({ type: "start" });
  rerender(<SkinStage skin="skin.png" spin={30} />);
  expect(viewer.autoRotate).toBe(false);
});

it("with motion reduced, stands still and draws once for each change", async () => {
  document.documentElement.classList.add("reduce-motion");
  const viewer = standInViewer();
  const { rerender } = render(<SkinStage skin="skin.png" spin={15} />);
  await vi.waitFor(() => expect(viewer.loadSkin).toHaveBeenCalled());
  paint(3);
  expect(viewer).toMatchObject({ autoRotate: false, animation: null });
  const settled = drawn(viewer);
  expect(settled).toBeGreaterThan(0);
  paint(20);
  expect([drawn(viewer), frames.size]).toEqual([settled, 0]);

  viewer.controls.dispatchEvent({ type: "change" });
  paint(3);
  expect(drawn(viewer)).toBe(settled + 1);
  rerender(<SkinStage skin="other.png" spin={15} />);
  await vi.waitFor(() => expect(viewer.loadSkin).toHaveBeenCalledTimes(2));
  paint(3);
  expect(drawn(viewer)).toBe(settled + 2);
});

it("holds an emote still in its telling moment while motion is reduced, and plays it once motion is back", () => {
  const [emote] = emoteTable();
  document.documentElement.classList.add("reduce-motion");
  const viewer = standInViewer();
  render(<SkinStage skin="skin.png" emote={emote?.id} />);
  const { skin } = viewer.playerObject;
  const turned = ({ rotation: { x, y, z } }: { rotation: { x: number; y: number; z: number } }) => x || y || z;
  const posed = [skin.rightArm, skin.leftArm, skin.head].some(turned);
  expect([viewer.animation, posed]).toEqual([null, true]);
  setRootClass("reduce-motion", false);
  expect(viewer.animation).not.toBeNull();
});

it("keeps drawing while motion plays, fewer times than the screen paints, and stops while the page is idle", () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  const viewer = standInViewer();
  render(<SkinStage skin="skin.png" spin={15} />);
  const drawnInASecond = () => {
    const before = drawn(viewer);
    for (let tick = 0; tick < 60; tick++) {
      paint();
      vi.advanceTimersByTime(1000 / 60);
    }
    return drawn(viewer) - before;
  };
  const moving = drawnInASecond();
  expect(moving).toBeGreaterThan(3);
  expect(moving).toBeLessThan(30);
  setRootClass("app-idle", true);
  expect(drawnInASecond()).toBe(0);
  setRootClass("app-idle", false);
  expect(drawnInASecond()).toBeGreaterThan(3);
});

it("draws nothing once the player has been away, nor after it has let go of the viewer", () => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  const viewer = standInViewer();
  const { unmount } = render(<SkinStage skin="skin.png" spin={15} />);
  paint(2);
  setRootClass("app-resting", true);
  paint(2);
  const rested = drawn(viewer);
  vi.advanceTimersByTime(1000);
  paint(5);
  expect(drawn(viewer)).toBe(rested);
  unmount();
  expect(releaseViewer).toHaveBeenCalledWith(viewer);
  viewer.controls.dispatchEvent({ type: "change" });
  setRootClass("app-resting", false);
  vi.advanceTimersByTime(1000);
  paint(5);
  expect(drawn(viewer)).toBe(rested);
});

it("shows the skin asked for last, even when an earlier one fails later", async () => {
  const viewer = standInViewer();
  let fail = () => {};
  vi.mocked(loadImage).mockReturnValueOnce(new Promise((_, reject) => (fail = reject)));
  const { rerender } = render(<SkinStage skin="slow.png" />);
  rerender(<SkinStage skin="new.png" />);
  fail();
  await vi.waitFor(() => expect(viewer.loadSkin).toHaveBeenCalledOnce());
  expect(viewer.resetSkin).not.toHaveBeenCalled();
});

it.each([
  ["wearing the cape once it has arrived", true],
  ["without the cape once it has failed to load", false],
])("holds the player until its cape has settled, then shows it %s", async (_, arrives) => {
  const viewer = standInViewer();
  const cube = { origin: [0, 0, 0], size: [10, 16, 1], uv: [0, 0] };
  const cape = { texture: { width: 64, height: 32 }, parts: [{ name: "hem", pivot: [0, 0, 0], cubes: [cube] }] };
  vi.stubGlobal(
    "fetch",
    vi.fn(async () => Response.json(cape)),
  );
  let settle = () => {};
  const texture = new Promise<HTMLImageElement>((resolve, reject) => {
    settle = () => (arrives ? resolve(new Image()) : reject(new Error("offline")));
  });
  vi.mocked(loadImage)
    .mockClear()
    .mockImplementation(async (address) => (address === "cape.png" ? texture : new Image()));
  const capeOn = () => viewer.playerObject.getObjectsByProperty("name", "hem").length > 0;
  const shownWithCape: boolean[] = [];
  vi.mocked(viewer.loadSkin).mockImplementation(() => void shownWithCape.push(capeOn()));

  render(<SkinStage skin="skin.png" cosmetics={[{ id: "dusk-cape", model: "cape.json", texture: "cape.png" }]} />);
  await vi.waitFor(() => expect(loadImage).toHaveBeenCalledTimes(2));
  // The skin has long arrived; the cape's texture has not.
  await new Promise((later) => setTimeout(later, 20));
  expect(viewer.loadSkin).not.toHaveBeenCalled();
  settle();
  await vi.waitFor(() => expect(shownWithCape).toEqual([arrives]));
});

describe("a cosmetic that never answers", () => {
  const cube = { origin: [0, 0, 0], size: [10, 16, 1], uv: [0, 0] };
  const cape = { texture: { width: 64, height: 32 }, parts: [{ name: "hem", pivot: [0, 0, 2], cubes: [cube] }] };
  const worn = [{ id: "dusk-cape", model: "dusk.json", texture: "dusk.png" }];

  /** The cape's texture is asked for and never answered, unless the test lets it arrive. */
  function hangTheTexture() {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json(cape)),
    );
    let arrive = () => {};
    const texture = new Promise<HTMLImageElement>((resolve) => (arrive = () => resolve(new Image())));
    vi.mocked(loadImage)
      .mockClear()
      .mockImplementation(async (address) => (address === "dusk.png" ? texture : new Image()));
    return () => arrive();
  }

  it("leaves the player shown without it after a short wait, and puts it on once it arrives", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const arrive = hangTheTexture();
    const viewer = standInViewer();
    const capeOn = () => viewer.playerObject.getObjectsByProperty("name", "hem").length > 0;
    render(<SkinStage skin="skin.png" cosmetics={worn} />);
    await act(() => vi.advanceTimersByTimeAsync(500));
    expect(viewer.loadSkin).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect([vi.mocked(viewer.loadSkin).mock.calls.length, capeOn()]).toEqual([1, false]);

    arrive();
    await vi.waitFor(() => expect(capeOn()).toBe(true));
  });

  it("lets go of its request, and of the skin's, when the stage goes away", async () => {
    hangTheTexture();
    standInViewer();
    const { unmount } = render(<SkinStage skin="skin.png" cosmetics={worn} />);
    await vi.waitFor(() => expect(loadImage).toHaveBeenCalledWith("dusk.png", expect.any(AbortSignal)));
    const signals = vi.mocked(loadImage).mock.calls.map(([, signal]) => signal);
    expect(signals).toHaveLength(2);
    unmount();
    expect(signals.map((signal) => signal?.aborted)).toEqual([true, true]);
  });
});

import { render, screen } from "@testing-library/react";
import { PlayerObject, type SkinViewer } from "skinview3d";
import { EventDispatcher, Group } from "three";
import { beforeEach, expect, it, vi } from "vitest";
import { emitPageEvent } from "@/lib";
import { loadImage } from "./loadImage";
import { SkinStage } from "./SkinStage";
import { createViewer, releaseViewer } from "./viewer";

vi.mock("./viewer");
vi.mock("./loadImage");

function standInViewer() {
  const viewer = {
    canvas: document.createElement("canvas"),
    controls: new EventDispatcher(),
    playerObject: new PlayerObject(),
    playerWrapper: new Group(),
    loadSkin: vi.fn(),
    resetSkin: vi.fn(),
  } as unknown as SkinViewer;
  vi.mocked(createViewer).mockReturnValue(viewer);
  return viewer;
}

beforeEach(() => {
  vi.mocked(loadImage).mockResolvedValue(new Image());
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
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

it("draws only while the page is active, and lets go of the viewer when it leaves", () => {
  const viewer = standInViewer();
  const { unmount } = render(<SkinStage skin="skin.png" />);
  const pausedWhen = (idle: boolean) => {
    document.documentElement.classList.toggle("app-idle", idle);
    emitPageEvent("orvel:activity");
    return viewer.renderPaused;
  };
  expect([pausedWhen(false), pausedWhen(true)]).toEqual([false, true]);
  unmount();
  expect(releaseViewer).toHaveBeenCalledWith(viewer);
  expect(pausedWhen(false)).toBe(true);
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

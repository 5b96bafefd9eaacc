// For page tests, in this feature and others, that mock "./viewer": a viewer with no WebGL behind it, that counts
// what it draws.
import { PlayerObject, type SkinViewer } from "skinview3d";
import { EventDispatcher, Group } from "three";
import { vi } from "vitest";
import { createViewer } from "./viewer";

/** The next stage gets this viewer. */
export function standInViewer(): SkinViewer {
  const viewer = {
    canvas: document.createElement("canvas"),
    controls: Object.assign(new EventDispatcher(), { update: vi.fn() }),
    playerObject: new PlayerObject(),
    playerWrapper: new Group(),
    fxaaPass: { enabled: true },
    animation: null,
    render: vi.fn(),
    setSize: vi.fn(),
    loadSkin: vi.fn(),
    resetSkin: vi.fn(),
    resetCameraPose: vi.fn(),
  } as unknown as SkinViewer;
  vi.mocked(createViewer).mockReturnValue(viewer);
  return viewer;
}

/** How many viewers the stages have made since the mocks were last cleared. */
export function viewersMade(): number {
  return vi.mocked(createViewer).mock.calls.length;
}

import { SkinViewer } from "skinview3d";
import { Mesh } from "three";

const INITIAL_SIZE = { width: 300, height: 400 };

/**
 * Viewers of stages that have gone, kept for the next stages. A WebGL context that is let go keeps its memory until
 * the page's garbage collector happens to come round, so making one for every stage (the featured banner makes one
 * every few seconds) kept growing the web process. Two cover the most stages a page shows at once.
 */
const spares: SkinViewer[] = [];
const MAX_SPARES = 2;

function newViewer(): SkinViewer {
  // A stage draws only when something changed, and the view paints its canvas again whenever the page around it
  // repaints: without the kept buffer, it would find it cleared and show an empty stage.
  const viewer = new SkinViewer({ ...INITIAL_SIZE, preserveDrawingBuffer: true, renderPaused: true });
  viewer.globalLight.intensity = 2.6;
  viewer.cameraLight.intensity = 0.9;
  const { controls } = viewer;
  controls.zoomSpeed = 0.6;
  controls.minDistance = 22;
  controls.maxDistance = 90;
  controls.enablePan = false;
  return viewer;
}

/** A lit viewer on a canvas of its own, seen from the front at `zoom`. Throws where WebGL is not available. */
export function createViewer(zoom: number, zoomable: boolean): SkinViewer {
  const viewer = spares.pop() ?? newViewer();
  viewer.resetCameraPose();
  viewer.zoom = zoom;
  viewer.controls.enableZoom = zoomable;
  viewer.controls.update();
  return viewer;
}

/** Takes the viewer off the page, stopped and bare, for the next stage to use. */
export function releaseViewer(viewer: SkinViewer): void {
  viewer.renderPaused = true;
  viewer.animation = null;
  viewer.autoRotate = false;
  viewer.resetSkin();
  viewer.resetCape();
  viewer.playerObject.rotation.set(0, 0, 0);
  viewer.playerWrapper.rotation.set(0, 0, 0);
  viewer.canvas.remove();
  if (spares.length < MAX_SPARES) spares.push(viewer);
  else disposeViewer(viewer);
}

/** The viewer's own `dispose` leaves its meshes, its render targets and its context to the garbage collector. */
function disposeViewer(viewer: SkinViewer): void {
  viewer.scene.traverse((object) => {
    if (!(object instanceof Mesh)) return;
    object.geometry.dispose();
    object.material.dispose();
  });
  viewer.composer.dispose();
  viewer.fxaaPass.dispose();
  viewer.dispose();
  // A page gets only a few contexts.
  viewer.renderer.forceContextLoss();
  viewer.canvas.remove();
}

import { SkinViewer } from "skinview3d";
import { Mesh } from "three";

const INITIAL_SIZE = { width: 300, height: 400 };

/** A lit viewer on a canvas of its own. Throws where WebGL is not available. */
export function createViewer(zoom: number, zoomable: boolean): SkinViewer {
  const viewer = new SkinViewer({ ...INITIAL_SIZE, zoom, preserveDrawingBuffer: false });
  viewer.globalLight.intensity = 2.6;
  viewer.cameraLight.intensity = 0.9;
  const { controls } = viewer;
  controls.enableZoom = zoomable;
  controls.zoomSpeed = 0.6;
  controls.minDistance = 22;
  controls.maxDistance = 90;
  controls.enablePan = false;
  return viewer;
}

/** The viewer's own `dispose` leaves its meshes, its render targets and its context to the garbage collector. */
export function disposeViewer(viewer: SkinViewer): void {
  viewer.scene.traverse((object) => {
    if (!(object instanceof Mesh)) return;
    object.geometry.dispose();
    object.material.dispose();
  });
  viewer.composer.dispose();
  viewer.fxaaPass.dispose();
  viewer.dispose();
  // A page gets only a few contexts, and the featured banner asks for a new one every few seconds.
  viewer.renderer.forceContextLoss();
  viewer.canvas.remove();
}

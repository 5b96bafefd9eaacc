import { IdleAnimation, type SkinViewer } from "skinview3d";
import { isPageActive, isPlayerAway, onPageEvent } from "@/lib";
import { isMotionReduced } from "@/state";
import { Outfit, type WornCosmetic } from "./cosmetics/Outfit";
import { applyRestPose } from "./emotes/applyPose";
import { applyEmoteStill, EmoteAnimation } from "./emotes/EmoteAnimation";
import { FrameClock } from "./FrameClock";
import { loadImage } from "./loadImage";
import { radians } from "./units";
import { releaseViewer } from "./viewer";

const MIN_SIDE = 50;
const SPIN_PER_RADIAN_A_SECOND = 30;
/** An emote plays at the full rate; the slow spin and sway look the same at a fraction of it. */
const EMOTE_FPS = 60;
const AMBIENT_FPS = 6;
/**
 * Runs a viewer inside a container: what it shows, how large it is and when it draws. It draws a frame only when
 * something changed: a drag, a skin, cape or cosmetic that arrived, a new size, or motion that plays. Nothing moves by
 * itself while motion is reduced, and nothing is drawn while the page is idle.
 */
export class Stage {
  private readonly outfit: Outfit;
  private readonly sizeWatcher: ResizeObserver;
  private readonly clock: FrameClock;
  private readonly stopFollowingActivity = onPageEvent("orvel:activity", () => this.followActivity());
  private reduced = isMotionReduced();
  private dragged = false;
  private spin = 0;
  private emote?: string;
  private yaw = 0;
  private wantedSkin?: string;
  /** Aborts when the stage goes, ending a skin's request that is still on its way. */
  private readonly gone = new AbortController();
  private readonly onDragStart = () => {
    this.dragged = true;
    this.setSpin(this.spin);
  };
  private readonly onControlsChange = () => this.clock.request();

  constructor(
    private readonly viewer: SkinViewer,
    container: HTMLElement,
  ) {
    // The viewer's own loop would draw in every frame; this stage decides when to draw.
    viewer.renderPaused = true;
    this.clock = new FrameClock((elapsed, now) => this.draw(elapsed, now));
    this.outfit = new Outfit(viewer, () => this.clock.request());
    container.append(viewer.canvas);
    viewer.controls.addEventListener("start", this.onDragStart);
    viewer.controls.addEventListener("change", this.onControlsChange);
    this.sizeWatcher = new ResizeObserver(() => this.fit(container));
    this.sizeWatcher.observe(container);
    this.clock.setActive(isPageActive());
  }

  /**
   * A skin that cannot be loaded hides the player. Of overlapping loads, the one asked for last wins. The skin waits
   * for the cosmetics on their way, so that the player never shows without what it wears.
   */
  async showSkin(address: string): Promise<void> {
    this.wantedSkin = address;
    try {
      const image = await loadImage(address, this.gone.signal);
      await this.outfit.arrived();
      if (this.wantedSkin === address) this.viewer.loadSkin(image);
    } catch {
      if (this.wantedSkin === address) this.viewer.resetSkin();
    }
    this.clock.request();
  }

  showCape(picture: HTMLCanvasElement): void {
    this.viewer.loadCape(picture);
    this.clock.request();
  }

  wear(cosmetics: readonly WornCosmetic[]): void {
    this.outfit.wear(cosmetics);
    this.clock.request();
  }

  /** Makes cosmetics that this stage will show later ready to be worn, so that showing them takes no longer. */
  prepare(cosmetics: readonly WornCosmetic[]): void {
    this.outfit.prepare(cosmetics);
  }

  /**
   * Starts an emote, or the idle animation, with the player facing `yaw` degrees. With motion reduced, the emote is
   * held still in its telling moment, and the player stands at rest.
   */
  play(emote: string | undefined, yaw: number): void {
    this.emote = emote;
    this.yaw = yaw;
    const { playerObject, playerWrapper } = this.viewer;
    applyRestPose(playerObject.skin);
    this.viewer.animation = this.reduced ? null : emote ? new EmoteAnimation(emote) : new IdleAnimation();
    if (this.reduced && emote) applyEmoteStill(playerObject, emote);
    // Setting an animation makes the viewer forget the facing, but not how far it had turned by itself.
    playerObject.rotation.y = radians(yaw);
    playerWrapper.rotation.y = 0;
    this.followMotion();
  }

  /** Shows a new subject as a new stage would: the camera as it started, and turning by itself again after a drag. */
  restart(): void {
    this.dragged = false;
    this.viewer.resetCameraPose();
    this.viewer.controls.update();
    this.setSpin(this.spin);
  }

  setSpin(spin: number): void {
    this.spin = spin;
    this.viewer.autoRotate = spin > 0 && !this.dragged && !this.reduced;
    this.viewer.autoRotateSpeed = spin / SPIN_PER_RADIAN_A_SECOND;
    this.followMotion();
  }

  dispose(): void {
    this.clock.stop();
    this.sizeWatcher.disconnect();
    this.stopFollowingActivity();
    this.wantedSkin = undefined;
    this.gone.abort();
    this.outfit.dispose();
    this.viewer.controls.removeEventListener("start", this.onDragStart);
    this.viewer.controls.removeEventListener("change", this.onControlsChange);
    releaseViewer(this.viewer);
  }

  private fit({ clientWidth, clientHeight }: HTMLElement): void {
    this.viewer.setSize(Math.max(MIN_SIDE, clientWidth), Math.max(MIN_SIDE, clientHeight));
    // Resizing clears the canvas after this frame was drawn, which would flicker.
    if (isPageActive()) this.viewer.render();
  }

  /** Whether anything moves by itself: the spin, an emote, the idle sway or a cosmetic's own motion. */
  private moving(): boolean {
    return !this.reduced && !isPlayerAway() && (this.viewer.autoRotate || this.viewer.animation !== null);
  }

  private followMotion(): void {
    this.clock.run(this.moving() ? this.framesPerSecond() : 0);
  }

  private framesPerSecond(): number {
    return this.viewer.animation instanceof EmoteAnimation ? EMOTE_FPS : AMBIENT_FPS;
  }

  private followActivity(): void {
    const reduced = isMotionReduced();
    if (reduced !== this.reduced) {
      this.reduced = reduced;
      this.play(this.emote, this.yaw);
      this.setSpin(this.spin);
    }
    this.followMotion();
    this.clock.setActive(isPageActive());
  }

  private draw(elapsed: number, now: number): void {
    const { viewer } = this;
    if (this.moving()) {
      viewer.animation?.update(viewer.playerObject, elapsed);
      if (viewer.autoRotate) viewer.playerWrapper.rotation.y += elapsed * viewer.autoRotateSpeed;
    }
    const time = this.reduced ? 0 : now;
    viewer.fxaaPass.enabled = !this.moving();
    viewer.controls.update();
    this.outfit.rehearse(time, () => viewer.render());
    this.outfit.update(time);
    viewer.render();
  }
}

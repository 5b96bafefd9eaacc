import { IdleAnimation, type SkinViewer } from "skinview3d";
import { isPageActive, onPageEvent } from "@/lib";
import { Outfit, type WornCosmetic } from "./cosmetics/Outfit";
import { applyRestPose } from "./emotes/applyPose";
import { EmoteAnimation } from "./emotes/EmoteAnimation";
import { loadImage } from "./loadImage";
import { radians } from "./units";
import { releaseViewer } from "./viewer";

const MIN_SIDE = 50;
const SPIN_PER_RADIAN_A_SECOND = 30;

/** Runs a viewer inside a container: what it shows, how large it is and when it draws. */
export class Stage {
  private readonly outfit: Outfit;
  private readonly sizeWatcher: ResizeObserver;
  private readonly stopFollowingActivity = onPageEvent("orvel:activity", () => this.followActivity());
  private frame = 0;
  private dragged = false;
  private wantedSkin?: string;
  private readonly onDragStart = () => {
    this.dragged = true;
    this.viewer.autoRotate = false;
  };

  constructor(
    private readonly viewer: SkinViewer,
    container: HTMLElement,
  ) {
    this.outfit = new Outfit(viewer);
    container.append(viewer.canvas);
    viewer.controls.addEventListener("start", this.onDragStart);
    this.sizeWatcher = new ResizeObserver(() => this.fit(container));
    this.sizeWatcher.observe(container);
    this.followActivity();
  }

  /** A skin that cannot be loaded hides the player. Of overlapping loads, the one asked for last wins. */
  async showSkin(address: string): Promise<void> {
    this.wantedSkin = address;
    try {
      const image = await loadImage(address);
      if (this.wantedSkin === address) this.viewer.loadSkin(image);
    } catch {
      if (this.wantedSkin === address) this.viewer.resetSkin();
    }
  }

  showCape(picture: HTMLCanvasElement): void {
    this.viewer.loadCape(picture);
  }

  wear(cosmetics: readonly WornCosmetic[]): void {
    this.outfit.wear(cosmetics);
  }

  /** Starts an emote, or the idle animation, with the player facing `yaw` degrees. */
  play(emote: string | undefined, yaw: number): void {
    const { playerObject, playerWrapper } = this.viewer;
    applyRestPose(playerObject.skin);
    this.viewer.animation = emote ? new EmoteAnimation(emote) : new IdleAnimation();
    // Setting an animation makes the viewer forget the facing, but not how far it had turned by itself.
    playerObject.rotation.y = radians(yaw);
    playerWrapper.rotation.y = 0;
  }

  setSpin(spin: number): void {
    this.viewer.autoRotate = spin > 0 && !this.dragged;
    this.viewer.autoRotateSpeed = spin / SPIN_PER_RADIAN_A_SECOND;
  }

  dispose(): void {
    cancelAnimationFrame(this.frame);
    this.sizeWatcher.disconnect();
    this.stopFollowingActivity();
    this.wantedSkin = undefined;
    this.outfit.dispose();
    this.viewer.controls.removeEventListener("start", this.onDragStart);
    releaseViewer(this.viewer);
  }

  private fit({ clientWidth, clientHeight }: HTMLElement): void {
    this.viewer.setSize(Math.max(MIN_SIDE, clientWidth), Math.max(MIN_SIDE, clientHeight));
    // Resizing clears the canvas after this frame was drawn, which would flicker.
    if (!this.viewer.renderPaused) this.viewer.render();
  }

  private followActivity(): void {
    cancelAnimationFrame(this.frame);
    this.viewer.renderPaused = !isPageActive();
    this.scheduleFrame();
  }

  private scheduleFrame(): void {
    if (!isPageActive()) return;
    this.frame = requestAnimationFrame((now) => {
      this.outfit.update(now / 1000);
      this.scheduleFrame();
    });
  }
}

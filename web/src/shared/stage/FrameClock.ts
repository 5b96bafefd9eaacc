/** The longest step that motion takes in one frame, in seconds, so that it never jumps after a pause. */
const MAX_STEP = 0.1;
/** A frame that is due this soon, in milliseconds, waits for the next paint rather than for a timer. */
const NEAR = 4;

/**
 * Calls `draw` in the next frame after each `request`, and besides `fps` times a second while it runs; never while it is
 * inactive. `draw` receives the seconds since the frame before and the time of this one, in seconds.
 */
export class FrameClock {
  private fps = 0;
  private active = true;
  private wanted = true;
  private frame = 0;
  private timer?: ReturnType<typeof setTimeout>;
  private last?: number;

  constructor(private readonly draw: (elapsed: number, now: number) => void) {}

  /** Draws once, in the next frame, at once even while a slower frame is due. */
  request(): void {
    this.wanted = true;
    this.cancelTimer();
    this.schedule();
  }

  /** Draws `fps` times a second from now on; 0 stops drawing by itself. */
  run(fps: number): void {
    this.fps = fps;
    this.cancelTimer();
    this.schedule();
  }

  /** An inactive clock draws nothing; once active again, it draws the frame it missed. */
  setActive(active: boolean): void {
    if (active === this.active) return;
    this.active = active;
    this.last = undefined;
    if (active) this.request();
    else this.cancel();
  }

  stop(): void {
    this.fps = 0;
    this.active = false;
    this.cancel();
  }

  private schedule(): void {
    if (!this.active || this.frame || this.timer) return;
    if (!this.wanted && !this.fps) return;
    const wait = this.wanted || this.last === undefined ? 0 : 1000 / this.fps - (performance.now() - this.last);
    if (wait <= NEAR) this.frame = requestAnimationFrame((now) => this.tick(now));
    else this.timer = setTimeout(() => this.afterWait(), wait);
  }

  private afterWait(): void {
    this.timer = undefined;
    this.frame = requestAnimationFrame((now) => this.tick(now));
  }

  private tick(now: number): void {
    this.frame = 0;
    const elapsed = this.last === undefined ? 0 : Math.min(MAX_STEP, (now - this.last) / 1000);
    this.last = now;
    this.wanted = false;
    this.draw(elapsed, now / 1000);
    this.schedule();
  }

  private cancelTimer(): void {
    clearTimeout(this.timer);
    this.timer = undefined;
  }

  private cancel(): void {
    this.cancelTimer();
    cancelAnimationFrame(this.frame);
    this.frame = 0;
  }
}

// The longest frame of the page while something happens, measured inside the page from one animation frame to the next.
import type { LauncherWindow } from "../tests/support/window";

interface Recorder {
  longest: number;
  stopped: boolean;
}

/** Runs inside the page. */
function startRecording() {
  const recorder: Recorder = { longest: 0, stopped: false };
  (window as unknown as { benchFrames: Recorder }).benchFrames = recorder;
  let last = 0;
  const next = (now: number) => {
    if (last) recorder.longest = Math.max(recorder.longest, now - last);
    last = now;
    if (!recorder.stopped) requestAnimationFrame(next);
  };
  requestAnimationFrame(next);
}

/** Runs inside the page: answers after two more frames, so that the last change has been painted. */
function stopRecording(): Promise<number> {
  const recorder = (window as unknown as { benchFrames: Recorder }).benchFrames;
  return new Promise((answer) =>
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        recorder.stopped = true;
        answer(recorder.longest);
      }),
    ),
  );
}

/** The longest frame, in milliseconds, while `happen` runs. */
export async function longestFrameMs(window: LauncherWindow, happen: () => Promise<unknown>): Promise<number> {
  await window.execute(startRecording);
  await happen();
  return window.execute(stopRecording);
}

/** Runs inside the page: from the next click until a frame has been painted with `selector` in the page. */
function watchFirstShown(selector: string) {
  const shown = new Promise<number>((answer) => {
    const look = (clickedAt: number) => {
      if (!document.querySelector(selector)) {
        requestAnimationFrame(() => look(clickedAt));
        return;
      }
      // What is in the page at one frame is painted by the next.
      requestAnimationFrame((painted) => answer(painted - clickedAt));
    };
    document.addEventListener("click", (click) => look(click.timeStamp), { capture: true, once: true });
  });
  (window as unknown as { benchFirstShown: Promise<number> }).benchFirstShown = shown;
}

/** Runs inside the page. */
function firstShown(): Promise<number> {
  return (window as unknown as { benchFirstShown: Promise<number> }).benchFirstShown;
}

/** Milliseconds from the click that `click` makes until the first frame that shows `selector`. */
export async function firstShownMs(window: LauncherWindow, selector: string, click: () => Promise<unknown>) {
  await window.execute(watchFirstShown, selector);
  await click();
  return window.execute(firstShown);
}

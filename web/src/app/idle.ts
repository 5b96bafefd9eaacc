/** While nobody can see the page, nothing on it moves. */
import { invoke, listen } from "@/bridge";
import { emitPageEvent, IDLE_CLASS, ignore, logFailure } from "@/lib";

let windowVisible = true;

function pauseIfPlaying(video: HTMLVideoElement) {
  if (video.paused) return;
  video.pause();
  video.dataset.idlePaused = "1";
}

function resumeIfMarked(video: HTMLVideoElement) {
  if (!video.dataset.idlePaused) return;
  delete video.dataset.idlePaused;
  video.play().catch(ignore);
}

function applyIdleRule() {
  const idle = !windowVisible || document.hidden;
  document.documentElement.classList.toggle(IDLE_CLASS, idle);
  document.querySelectorAll("video").forEach(idle ? pauseIfPlaying : resumeIfMarked);
  emitPageEvent("orvel:activity");
}

function setWindowVisible(visible: boolean) {
  windowVisible = visible;
  applyIdleRule();
}

export function startIdleHandling() {
  document.addEventListener("visibilitychange", applyIdleRule);
  applyIdleRule();
  listen("orvel-window-visible", setWindowVisible);
  invoke("desktop_visible").then(setWindowVisible, logFailure("Could not read the window's visibility:"));
}

import "./streamer.css";

const STREAMER_CLASS = "streamer";

/** While on, every element with the class `sensitive` is blurred until the pointer rests on it. */
export function setStreamerMode(on: boolean) {
  document.documentElement.classList.toggle(STREAMER_CLASS, on);
}

export function isStreamerMode(): boolean {
  return document.documentElement.classList.contains(STREAMER_CLASS);
}

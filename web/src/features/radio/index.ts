export { LevelBars, MusicHead } from "./MusicHead";
export { radioPlayer } from "./player";
export { RadioAudio, RemotePlayers } from "./RadioAudio";
export { RadioCard } from "./RadioCard";

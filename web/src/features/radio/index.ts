export { LevelBars, MusicHead } from "./MusicHead";
export { radioPlayer } from "./player";
export { RadioAudio, RadioBackground, RemotePlayers } from "./RadioAudio";
export { RadioCard } from "./RadioCard";

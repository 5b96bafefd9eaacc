export { SpotifyCard } from "./SpotifyCard";

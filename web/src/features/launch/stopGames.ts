import { orvel } from "@/bridge";
import { toastError } from "@/state";

/** Ends every running game. */
export function stopGames() {
  orvel.game.kill().catch(toastError("Couldn't close the game"));
}

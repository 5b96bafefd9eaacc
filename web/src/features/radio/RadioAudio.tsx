import { useEffect } from "react";
import { ignore } from "@/lib";
import { RadioOutput } from "./output";
import { radioPlayer } from "./player";
import { RemoteMix } from "./remote";

/** The radio's sound. Mounted once, for as long as the pages live. */
export function RadioAudio() {
  useEffect(() => {
    const output = new RadioOutput(radioPlayer);
    const unsubscribe = radioPlayer.onState((state) => output.follow(state));
    radioPlayer
      .state()
      .then((state) => output.follow(state))
      .catch(ignore);
    return () => {
      unsubscribe();
      output.dispose();
    };
  }, []);
  return null;
}

/** Other players' music that the game reports nearby. */
export function RemotePlayers() {
  useEffect(() => {
    const mix = new RemoteMix();
    const unsubscribe = radioPlayer.onRemote((players) => mix.show(players));
    return () => {
      unsubscribe();
      mix.dispose();
    };
  }, []);
  return null;
}

/** The radio's sound, the other players' music, and the game's commands to the radio: all the radio does unseen. */
export function RadioBackground() {
  useEffect(() => radioPlayer.start(), []);
  return (
    <>
      <RadioAudio />
      <RemotePlayers />
    </>
  );
}

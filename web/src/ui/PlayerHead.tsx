import { playerHeadUrl } from "@/service";
import { usePictureBackground } from "./Picture";

/** A player's face, over the initial that shows while the picture loads and when it cannot. */
export function PlayerHead({ uuid, name, size = 32 }: { uuid: string; name: string; size?: number }) {
  const face = usePictureBackground(playerHeadUrl(uuid));
  return (
    <span
      className="player-head"
      style={{ width: size, height: size, fontSize: size * 0.45 }}
      data-initial={name.charAt(0).toUpperCase()}
      aria-hidden
    >
      <span style={face} />
    </span>
  );
}

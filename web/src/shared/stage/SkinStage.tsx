import { MonitorOff } from "lucide-react";
import { useEffect, useEffectEvent, useRef, useState } from "react";
import { classes, Empty } from "@/ui";
import type { WornCosmetic } from "./cosmetics/Outfit";
import { Stage } from "./Stage";
import { createViewer } from "./viewer";
import "./stage.css";

export interface SkinStageProps {
  /** The address of the skin image, usually from `useSkinUrl`. */
  skin: string;
  cosmetics?: readonly WornCosmetic[];
  /** Turns the player by itself, at `spin` / 30 radians a second, until it is dragged. */
  spin?: number;
  /** The facing at the start and whenever `emote` changes, in degrees: 0 looks at the camera. */
  yaw?: number;
  /** Read once, like `zoomable`. */
  zoom?: number;
  zoomable?: boolean;
  /** An emote's id, with or without the prefix "emote-". */
  emote?: string;
  /** A picture on the cape template to wear as a plain cape. It is read again when this object is replaced. */
  paintedCape?: { picture: HTMLCanvasElement };
  /**
   * What the stage shows, such as the id of the item it features. A new one starts the camera, the facing and the spin
   * again, as a new stage would, while the stage itself stays: building one costs far more than changing what it shows.
   */
  subject?: string;
  /** Cosmetics that the stage will be asked to wear later, such as the featured items still to come. */
  upcoming?: readonly WornCosmetic[];
  /** Must give the stage a size; "stage-fill" fills the parent. */
  className?: string;
}

const keyOf = (cosmetics: readonly WornCosmetic[]) => cosmetics.map(({ id, texture }) => `${id} ${texture}`).join("\n");

/** The player in 3D, wearing cosmetics and playing an emote. */
export function SkinStage(props: SkinStageProps) {
  const {
    skin,
    cosmetics = [],
    spin = 0,
    yaw = 200,
    zoom = 0.9,
    zoomable = false,
    emote,
    paintedCape,
    subject,
    upcoming = [],
  } = props;
  const container = useRef<HTMLDivElement>(null);
  const [stage, setStage] = useState<Stage>();
  const [unavailable, setUnavailable] = useState(false);

  const open = useEffectEvent((element: HTMLElement) => new Stage(createViewer(zoom, zoomable), element));
  useEffect(() => {
    if (!container.current) return;
    try {
      const opened = open(container.current);
      setStage(opened);
      return () => opened.dispose();
    } catch {
      setUnavailable(true);
    }
  }, []);

  const restart = useEffectEvent(() => stage?.restart());
  const play = useEffectEvent(() => stage?.play(emote, yaw));
  const wear = useEffectEvent(() => stage?.wear(cosmetics));
  const prepare = useEffectEvent(() => stage?.prepare(upcoming));
  const outfitKey = keyOf(cosmetics);
  const upcomingKey = keyOf(upcoming);
  useEffect(() => restart(), [stage, subject]);
  useEffect(() => play(), [stage, emote, subject]);
  useEffect(() => wear(), [stage, outfitKey]);
  useEffect(() => prepare(), [stage, upcomingKey]);
  useEffect(() => void stage?.showSkin(skin), [stage, skin]);
  useEffect(() => stage?.setSpin(spin), [stage, spin]);
  useEffect(() => paintedCape && stage?.showCape(paintedCape.picture), [stage, paintedCape]);

  return (
    <div ref={container} className={classes("skin-stage", unavailable && "stage-unavailable", props.className)}>
      {unavailable && (
        <Empty icon={MonitorOff} title="No 3D preview" text="It needs WebGL, which isn't available on this computer." />
      )}
    </div>
  );
}

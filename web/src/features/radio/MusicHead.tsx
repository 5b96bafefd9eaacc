import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { classes } from "@/ui";

/** Bars that dance while music plays. */
export function LevelBars({ moving }: { moving: boolean }) {
  return (
    <span className={classes("level-bars", moving && "moving")} aria-hidden>
      <i />
      <i />
      <i />
    </span>
  );
}

interface MusicHeadProps {
  art: string | null;
  /** Shown when there is no art. */
  icon: LucideIcon;
  playing: boolean;
  label: ReactNode;
  title: ReactNode;
  subtitle: ReactNode;
}

/** The cover, the source, the title and the artist of what plays: the top of a music card. */
export function MusicHead({ art, icon: Icon, playing, label, title, subtitle }: MusicHeadProps) {
  return (
    <div className="music-head">
      <div className="music-art">{art ? <img src={art} alt="" /> : <Icon size={22} />}</div>
      <div className="music-text">
        <div className="music-label eyebrow">
          <LevelBars moving={playing} />
          {label}
        </div>
        <div className="music-title">{title}</div>
        <div className="music-subtitle">{subtitle}</div>
      </div>
    </div>
  );
}

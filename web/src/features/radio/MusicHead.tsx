import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { classes, Picture } from "@/ui";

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
  /** Without, the bars show only while music plays. */
  alwaysBars?: boolean;
  label: ReactNode;
  title: ReactNode;
  /** The title is a sentence about a failure. */
  problem?: boolean;
  /** Player data, shown over the cover and the names, which are player data too. */
  tooltip?: string;
  subtitle: ReactNode;
}

/** The cover, the source, the title and the artist of what plays: the top of a music card. */
export function MusicHead(props: MusicHeadProps) {
  const { art, icon: Icon, playing, alwaysBars, label, title, problem, subtitle, tooltip } = props;
  const data = tooltip === undefined ? {} : { title: tooltip, "data-no-i18n": true };
  return (
    <div className="music-head">
      <div className="music-art" {...data}>
        <Picture src={art} fallback={<Icon size={22} />} />
      </div>
      <div className="music-text">
        <div className="music-label eyebrow">
          {(playing || alwaysBars) && <LevelBars moving={playing} />}
          {label}
        </div>
        <div className={classes("music-title", problem && "problem")} {...data}>
          {title}
        </div>
        <div className="music-subtitle" {...data}>
          {subtitle}
        </div>
      </div>
    </div>
  );
}

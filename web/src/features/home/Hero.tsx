import { Settings2 } from "lucide-react";
import { LandscapeBackdrop, SeasonChip, SeasonDecorations, Sparks, type Season } from "@/shared/art";
import { PlaytimeButton } from "@/features/playtime";
import { go } from "@/state";
import { IconButton } from "@/ui";
import { LauncherStatus } from "./LauncherStatus";
import { PlayButton } from "./PlayButton";
import "./hero.css";

export function Hero({ season }: { season: Season | null }) {
  return (
    <section className="lp-hero">
      <LandscapeBackdrop seed={7} beneathMotion />
      <Sparks density={24} />
      {season && <SeasonDecorations season={season} />}
      <div className="lp-hero-top">
        <LauncherStatus />
        <PlaytimeButton className="lp-status" />
        <IconButton icon={Settings2} size="sm" label="Version and game settings" onClick={() => go("versions")} />
      </div>
      <PlayButton />
      <div className="lp-hero-bottom">{season && <SeasonChip season={season} />}</div>
    </section>
  );
}

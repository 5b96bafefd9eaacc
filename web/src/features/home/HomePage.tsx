import type { ComponentType } from "react";
import { useSeason } from "@/features/art";
import { classes } from "@/ui";
import { BANNERS, COMMUNITY_CARDS, MEDIA_CARDS, REWARD_CARDS, SIDE_CARDS } from "./cards";
import { Hero } from "./Hero";
import { MaintenanceBanner } from "./MaintenanceBanner";
import { News } from "./News";
import { WelcomeRow } from "./WelcomeRow";
import "./home.css";

function Cards({ className, cards }: { className: string; cards: ComponentType[] }) {
  return (
    <div className={`lp-cards ${className}`}>
      {cards.map((Card, index) => (
        <Card key={index} />
      ))}
    </div>
  );
}

/** The launch pad. */
export function HomePage() {
  const season = useSeason();
  return (
    <div className={classes("lp", season && `season-${season}`)}>
      <Cards className="lp-banners" cards={BANNERS} />
      <MaintenanceBanner placement="home" />
      <div className="lp-columns">
        <div className="lp-main">
          <WelcomeRow />
          <Hero season={season} />
          <News />
        </div>
        <Cards className="lp-side" cards={SIDE_CARDS} />
      </div>
      <Cards className="lp-rewards" cards={REWARD_CARDS} />
      <Cards className="lp-community" cards={[...COMMUNITY_CARDS, ...MEDIA_CARDS]} />
    </div>
  );
}

import { useSeason } from "@/shared/art";
import { CardErrorBoundary, classes, mountedAfterPaint } from "@/ui";
import { CardRow } from "./CardRow";
import { BANNERS, REWARD_CARDS, SIDE_CARDS } from "./cards";
import { Hero } from "./Hero";
import { MaintenanceBanner } from "./MaintenanceBanner";
import { News } from "./News";
import { WelcomeRow } from "./WelcomeRow";
import "./home.css";

const CommunityRow = mountedAfterPaint(async () => (await import("./CommunityRow")).loadCommunityRow());

/** The launch pad. */
export function HomePage() {
  const season = useSeason();
  return (
    <div className={classes("lp", season && `season-${season}`)}>
      <CardRow className="lp-banners" cards={BANNERS} />
      <MaintenanceBanner placement="home" />
      <div className="lp-columns">
        <div className="lp-main">
          <CardErrorBoundary>
            <WelcomeRow />
          </CardErrorBoundary>
          <Hero season={season} />
          <CardErrorBoundary>
            <News />
          </CardErrorBoundary>
        </div>
        <CardRow className="lp-side" cards={SIDE_CARDS} />
      </div>
      <CardRow className="lp-rewards" cards={REWARD_CARDS} />
      <CardErrorBoundary>
        <CommunityRow />
      </CardErrorBoundary>
    </div>
  );
}

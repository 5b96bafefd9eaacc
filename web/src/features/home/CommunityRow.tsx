/**
 * The grid at the bottom of Home, below the first screen: a module of its own, mounted once Home's first frame has
 * been painted (see `HomePage`), which keeps the community's cards and the music out of the main script.
 */
import type { ComponentType } from "react";
import { AchievementsCard } from "@/features/community/AchievementsCard";
import { EventCard } from "@/features/community/EventCard";
import { IdeasCard } from "@/features/community/IdeasCard";
import { PollCard } from "@/features/community/PollCard";
import { RadioCard } from "@/features/radio/RadioCard";
import { SpotifyCard } from "@/features/spotify";
import { CardRow } from "./CardRow";

/** The community's cards, then the music cards, which end the grid. */
const COMMUNITY_CARDS: ComponentType[] = [EventCard, PollCard, IdeasCard, AchievementsCard, SpotifyCard, RadioCard];

export function CommunityRow() {
  return <CardRow className="lp-community" cards={COMMUNITY_CARDS} />;
}

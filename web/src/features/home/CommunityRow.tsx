/**
 * The grid at the bottom of Home, below the first screen: a module of its own, mounted once Home's first frame has
 * been painted (see `HomePage`), which keeps the community's cards and the music out of the main script.
 */
import type { ComponentType } from "react";
import { loadBottomRowCards } from "@/features/community";
import { RadioCard } from "@/features/radio";
import { SpotifyCard } from "@/features/spotify";
import { CardRow } from "./CardRow";

/** The row, once the community's cards have loaded: theirs first, then the music cards, which end the grid. */
export async function loadCommunityRow(): Promise<ComponentType> {
  const { AchievementsCard, EventCard, IdeasCard, PollCard } = await loadBottomRowCards();
  const cards: ComponentType[] = [EventCard, PollCard, IdeasCard, AchievementsCard, SpotifyCard, RadioCard];
  return function CommunityRow() {
    return <CardRow className="lp-community" cards={cards} />;
  };
}

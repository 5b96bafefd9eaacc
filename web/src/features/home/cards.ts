/** What Home shows around its hero and news, each list in display order. A card with nothing to say renders nothing. */
import type { ComponentType } from "react";
import { ProgressCards } from "@/features/community";
import { FriendsPanel } from "@/features/friends";
import { AnnouncementBanner } from "./AnnouncementBanner";
import { PremiumPromotion } from "./PremiumPromotion";
import { QuickPlay } from "./QuickPlay";

/** Across the top of the page. */
export const BANNERS: ComponentType[] = [AnnouncementBanner];

/** The column beside the hero and the news. */
export const SIDE_CARDS: ComponentType[] = [QuickPlay, FriendsPanel, PremiumPromotion];

/** The row below the news. */
export const REWARD_CARDS: ComponentType[] = [ProgressCards];

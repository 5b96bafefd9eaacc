// The community's cards of Home's bottom row, a chunk of their own: see `loadBottomRowCards` in this feature's index.
export { AchievementsCard } from "./AchievementsCard";
export { EventCard } from "./EventCard";
export { IdeasCard } from "./IdeasCard";
export { PollCard } from "./PollCard";

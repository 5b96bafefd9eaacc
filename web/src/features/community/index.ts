export { AchievementsCard } from "./AchievementsCard";
export { EventCard } from "./EventCard";
export { IdeasCard } from "./IdeasCard";
export { PollCard } from "./PollCard";
export { ProgressCards } from "./ProgressCards";
import "./community.css";

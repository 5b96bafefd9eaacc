export { ProgressCards } from "./ProgressCards";
import "./community.css";

/**
 * The other cards are Home's bottom row, which loads after Home's first frame (`features/home/CommunityRow.tsx`).
 * Exported from here they would go into the main script with the progress cards, so they are loaded on demand.
 */
export const loadBottomRowCards = () => import("./bottomRow");

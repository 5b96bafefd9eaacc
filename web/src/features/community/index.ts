// The other cards are Home's bottom row, which loads after Home's first frame (`features/home/CommunityRow.tsx`).
export { ProgressCards } from "./ProgressCards";
import "./community.css";

/** The 3D player. It brings three.js with it, so only lazily loaded pages may import it. */
export { emoteInfo } from "./emotes/table";
export { SkinStage, type SkinStageProps } from "./SkinStage";
export { useSkinUrl } from "./useSkinUrl";

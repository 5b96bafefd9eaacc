/** The features whose entries the command palette lists beside its own: app/ wires them, so no feature needs another. */
import { friendsInPalette } from "@/features/friends";
import { settingsInPalette } from "@/features/settings";
import { cosmeticsInPalette } from "@/features/store";
import { contributeToPalette } from "@/state";

export function contributeFeaturesToPalette() {
  for (const contribution of [settingsInPalette, friendsInPalette, cosmeticsInPalette])
    contributeToPalette(contribution);
}

import { playerSkinUrl, serviceUrl } from "@/service";
import { useApp } from "@/state";

/** The address of the signed-in player's skin: the one just uploaded, the one kept by Orvel, or the account's own. */
export function useSkinUrl(): string {
  return useApp(({ skinOverride, user }) => {
    if (skinOverride) return skinOverride;
    return user?.skin ? serviceUrl(`/api/v1/skins/${user.skin.hash}.png`) : playerSkinUrl(user?.uuid ?? "");
  });
}

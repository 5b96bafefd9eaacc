import { accountApi } from "./areas/account";
import { clansApi } from "./areas/clans";
import { communityApi } from "./areas/community";
import { connectionsApi } from "./areas/connections";
import { launcherApi } from "./areas/launcher";
import { layoutsApi } from "./areas/layouts";
import { lockerApi } from "./areas/locker";
import { mediaApi } from "./areas/media";
import { paymentsApi } from "./areas/payments";
import { storeApi } from "./areas/store";
import { supportApi } from "./areas/support";

export * from "./addresses";
export * from "./areas/account";
export * from "./areas/clans";
export * from "./areas/community";
export * from "./areas/connections";
export * from "./areas/launcher";
export * from "./areas/layouts";
export * from "./areas/locker";
export * from "./areas/media";
export * from "./areas/payments";
export * from "./areas/social";
export * from "./areas/store";
export * from "./areas/support";
export * from "./format";
export * from "./request";
export * from "./shapes";

/** The named calls of the maker's HTTP API. */
export const serviceApi = {
  ...accountApi,
  ...clansApi,
  ...communityApi,
  ...connectionsApi,
  ...launcherApi,
  ...layoutsApi,
  ...lockerApi,
  ...mediaApi,
  ...paymentsApi,
  ...storeApi,
  ...supportApi,
};

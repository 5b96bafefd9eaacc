export { DeepLinkHandler } from "./DeepLinkHandler";
export { reportBlockedMods, reportGameExits } from "./gameReports";
export { LaunchProgressPanel } from "./LaunchProgressPanel";
export { createRateMeter, percentOf } from "./progress";
export { stopGames } from "./stopGames";

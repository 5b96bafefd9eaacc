export { reportBlockedMods, reportGameExits } from "./gameReports";
export { createRateMeter, percentOf } from "./progress";
export { stopGames } from "./stopGames";

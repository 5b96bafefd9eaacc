export { reportBlockedMods, reportGameExits } from "./gameReports";
export { useLaunchFigure, type LaunchFigure } from "./launchFigure";
export { createRateMeter, percentOf } from "./progress";
export { stopGames } from "./stopGames";

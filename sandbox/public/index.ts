// Every export is a public service, started with each sandbox. One line each, sorted by file.
export { logPaste } from "./log-paste";
export { adoptium } from "./adoptium";
export { microsoft } from "./microsoft";
export { minecraftServices } from "./minecraft-services";
export { mojang } from "./mojang";

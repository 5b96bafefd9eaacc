// Every export is a public service, started with each sandbox. One line each, sorted by file.
export { adoptium } from "./adoptium";
export { fabric } from "./loaders/fabric";
export { forge } from "./loaders/forge";
export { logPaste } from "./log-paste";
export { microsoft } from "./microsoft";
export { minecraftServices } from "./minecraft-services";
export { modrinth } from "./modrinth";
export { mojang } from "./mojang";
export { radio } from "./radio";
export { spotify } from "./spotify";

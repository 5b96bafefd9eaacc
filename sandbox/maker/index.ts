// Every export is a service of the maker's, started with each sandbox. One line each, sorted by file.
export { attachments } from "./attachments";
export { bootstrap } from "./bootstrap";
export { clientBuilds } from "./client-builds";
export { bundles } from "./cosmetics/bundles";
export { cosmeticFiles } from "./cosmetics/files";
export { lockers } from "./cosmetics/locker";
export { store } from "./cosmetics/store";
export { devices } from "./devices";
export { guests } from "./guests";
export { microsoftSignIn } from "./microsoft-sign-in";
export { mods } from "./mods";
export { news } from "./news";
export { players } from "./players";
export { radioStations } from "./radio-stations";
export { realtime } from "./realtime";
export { releaseNotes } from "./release-notes";
export { users } from "./users";

// Every export is a service of the maker's, started with each sandbox. One line each, sorted by file.
export { guests } from "./guests";
export { microsoftSignIn } from "./microsoft-sign-in";
export { users } from "./users";

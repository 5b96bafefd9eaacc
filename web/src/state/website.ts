import { orvel } from "@/bridge";
import { toastError } from "./actions";
import { appStore } from "./appStore";

/** For when the service has not said where its website is. */
const DEFAULT_WEBSITE: string = import.meta.env.VITE_WEBSITE_URL ?? "https://orvel.example";

/** The full address of a path of the maker's website. */
export function websiteUrl(path: string): string {
  return (appStore.getState().bootstrap?.websiteUrl || DEFAULT_WEBSITE) + path;
}

/** Opens a web address, or a path of the maker's website, in the player's browser; fails when none could. */
export function tryOpenLink(address: string): Promise<void> {
  return orvel.app.openExternal(address.startsWith("/") ? websiteUrl(address) : address);
}

/** Opens a web address, or a path of the maker's website, in the player's browser. */
export function openLink(address: string) {
  tryOpenLink(address).catch(toastError("Couldn't open the website"));
}

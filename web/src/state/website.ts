import { orvel } from "@/bridge";
import { toastError } from "./actions";
import { appStore } from "./appStore";

/** For when the service has not said where its website is. */
const DEFAULT_WEBSITE: string = import.meta.env.VITE_WEBSITE_URL ?? "https://orvel.example";

/** Opens a web address, or a path of the maker's website, in the player's browser. */
export function openLink(address: string) {
  const website = appStore.getState().bootstrap?.websiteUrl || DEFAULT_WEBSITE;
  const url = address.startsWith("/") ? website + address : address;
  orvel.app.openExternal(url).catch(toastError("Couldn't open the website"));
}

/** Short forms of the store actions that every page uses. */
import { copyText, errorMessage } from "@/lib";
import { appStore, type AppState } from "./appStore";

export const go: AppState["go"] = (route) => appStore.getState().go(route);

export const toast: AppState["toast"] = (...notice) => appStore.getState().toast(...notice);

/** An error handler that reports the failure: `promise.catch(toastError("Couldn't open the folder"))`. */
export function toastError(title: string) {
  return (error: unknown): undefined => void toast(title, errorMessage(error), "error");
}

/** Puts `text` on the clipboard and says so. Never rejects. */
export function copyWithToast(text: string, title: string, body?: string): Promise<void> {
  return copyText(text).then(() => toast(title, body), toastError("Couldn't copy"));
}

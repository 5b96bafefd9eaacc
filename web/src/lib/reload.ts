/** Starts the pages over, as every change of account does. */
export function reloadPage() {
  location.reload();
}

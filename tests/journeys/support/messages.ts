import { waitFor, type LauncherWindow } from "../../support";

/** Runs inside the page. Whether the page or the test takes a message, it shows in what the page was sent. */
function recordInPage() {
  const { orvelWindow } = window as unknown as { orvelWindow: { deliver(lines: string): void } };
  const { deliver } = orvelWindow;
  orvelWindow.deliver = (lines) => {
    document.documentElement.dataset.heard += lines;
    deliver(lines);
  };
}

/** Starts recording what the page is sent. The answer waits until that holds a text, or an object as JSON. */
export async function recordMessages(app: LauncherWindow) {
  await app.execute(recordInPage);
  const heard = (text: string) => document.documentElement.dataset.heard?.includes(text);
  return async (part: string | object) => {
    const text = JSON.stringify(part);
    await waitFor(`the page to be sent ${text}`, () => app.execute(heard, text));
  };
}

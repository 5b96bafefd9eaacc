import { expect, test } from "vitest";
import { builtProgram, Program } from "../../sandbox/desktop/programs";
import { startWindow, waitFor, type LauncherWindow } from "../support";

/** Runs inside the page. Whether the page or the test takes the link, it shows in what the page was sent. */
function recordMessages() {
  const { orvelWindow } = window as unknown as { orvelWindow: { deliver(lines: string): void } };
  const { deliver } = orvelWindow;
  orvelWindow.deliver = (lines) => {
    document.documentElement.dataset.heard += lines;
    deliver(lines);
  };
}

async function expectHandOver(app: LauncherWindow, id: string) {
  await app.execute(recordMessages);
  const second = new Program([builtProgram("orvel"), "--other", `orvel://profile/${id}`], app.rig.env);
  expect(await second.ended, second.errorOutput).toBe(0);

  await app.call("take_deep_link");
  const heard = (text: string) => document.documentElement.dataset.heard?.includes(text);
  await waitFor("the event", () => app.execute(heard, '"orvel-deep-link"'));
  await waitFor("the link", () => app.execute(heard, JSON.stringify({ action: "profile", id })));
}

test("a second start hands its link over and ends, also after the first launcher was killed", async () => {
  const app = await startWindow();
  await app.xdotool("windowminimize", "--sync", await app.windowId());
  await expectHandOver(app, "first");
  await app.windowId();

  await app.restart();
  await expectHandOver(app, "second");
});

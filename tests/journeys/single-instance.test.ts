import { expect, test } from "vitest";
import { builtProgram, Program } from "../../sandbox/desktop/programs";
import { startWindow, type LauncherWindow } from "../support";
import { recordMessages } from "./support/messages";

async function expectHandOver(app: LauncherWindow, id: string) {
  const heard = await recordMessages(app);
  const second = new Program([builtProgram("orvel"), "--other", `orvel://profile/${id}`], app.rig.env);
  expect(await second.ended, second.errorOutput).toBe(0);

  await app.call("take_deep_link");
  await heard("orvel-deep-link");
  await heard({ action: "profile", id });
}

test("a second start hands its link over and ends, also after the first launcher was killed", async () => {
  const app = await startWindow();
  await app.xdotool("windowminimize", "--sync", await app.windowId());
  await expectHandOver(app, "first");
  await app.windowId();

  await app.restart();
  await expectHandOver(app, "second");
});

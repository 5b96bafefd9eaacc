import type { LauncherWindow } from "../../support";
import { orderGame } from "../../support/game";

/** Opens the live view of the game logs in Settings, has the game in `folder` log `line`, and waits until it shows. */
export async function showLiveLog(app: LauncherWindow, folder: string, line: string): Promise<void> {
  await app.click({ role: "button", name: "Settings" });
  await app.type({ role: "textbox", name: "Search settings" }, "game logs");
  await app.click({ role: "button", name: "View live" });
  await app.find({ css: ".settings-log" });
  orderGame(folder, `log ${line}`);
  await app.find(line);
}

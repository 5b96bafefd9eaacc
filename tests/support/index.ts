/** What a system test or a journey needs. Whatever is started here ends with the test that started it. */
import { onTestFailed, onTestFinished } from "vitest";
import { Launcher } from "./launcher";
import type { RigOptions } from "./rig";
import { LauncherWindow, type WindowOptions } from "./window";

export { waitFor } from "../../sandbox";
export { putFile } from "../../sandbox/desktop/home";
export { GUEST_NAME, type Account } from "./commands";
export type { Launcher, LauncherWindow };

/** The launcher's core (`orvel-drive`) with a sandbox and a home of its own. */
export async function startLauncher(options?: RigOptions): Promise<Launcher> {
  const launcher = await Launcher.open(options);
  onTestFinished(() => launcher.close());
  onTestFailed(() => console.error(launcher.errorOutput));
  return launcher;
}

/** The real window with a sandbox, a home and a desktop of its own. A failed test leaves a picture in build/failures. */
export async function startWindow(options?: WindowOptions): Promise<LauncherWindow> {
  const app = await LauncherWindow.open(options);
  onTestFinished(async ({ task }) => {
    if (task.result?.state === "fail") {
      const picture = await app.screenshot(`build/failures/${task.name.replace(/\W+/g, "-")}.png`).catch(String);
      console.error(picture, app.driver.program.errorOutput);
    }
    await app.close();
  });
  return app;
}

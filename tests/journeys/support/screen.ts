/** The window as the X server sees it, and the real pointer. */
import { fileURLToPath } from "node:url";
import { Program } from "../../../sandbox/desktop/programs";
import { waitFor, type LauncherWindow } from "../../support";

const DRAG_SOURCE = fileURLToPath(new URL("DragSource.java", import.meta.url));

export async function geometryOf(app: LauncherWindow) {
  const report = await app.xdotool("getwindowgeometry", "--shell", await app.windowId());
  const read = (name: string) => Number(report.match(new RegExp(`^${name}=(.*)`, "m"))?.[1]);
  return { x: read("X"), y: read("Y"), width: read("WIDTH"), height: read("HEIGHT") };
}

/** Puts the pointer on a place in the main window. */
export async function pointAt(app: LauncherWindow, x: number, y: number): Promise<void> {
  await app.xdotool("mousemove", "--window", await app.windowId(), x, y);
}

/** Presses the left button, pulls in steps until `done` answers true, and lets go. */
export async function pullUntil(app: LauncherWindow, [x, y]: [number, number], done: () => Promise<boolean>) {
  await app.xdotool("mousedown", 1);
  await waitFor("the drag to take effect", () => app.xdotool("mousemove_relative", "--", x, y).then(done));
  await app.xdotool("mouseup", 1);
}

/** Drags files out of another program, and lets go once `arrived` answers true. */
export async function dropFiles(app: LauncherWindow, paths: string[], arrived: () => Promise<boolean>) {
  const source = new Program(["java", DRAG_SOURCE, ...paths], app.rig.env);
  await app.xdotool("mousemove", "--window", await source.whileRunning(app.windowId("^Files$")), 100, 80);
  await pullUntil(app, [40, 25], arrived);
}

/** Waits for the window with that title and gives it the keyboard. */
export async function focusWindow(app: LauncherWindow, title: string): Promise<void> {
  await app.xdotool("windowactivate", "--sync", await app.windowId(title));
}

/** Types the path into the file chooser, again while the chooser has not read its folder and ignores keys. */
export async function chooseFile(app: LauncherWindow, title: string, path: string) {
  const isOpen = () =>
    app.xdotool("search", "--onlyvisible", "--name", title).then(
      () => true,
      () => false,
    );
  await focusWindow(app, title);
  await waitFor("the file to be chosen", async () => {
    // Keys sent after the chooser closed would reach the page, where Return opens the dialog again.
    if (!(await isOpen())) return true;
    await app.xdotool("key", "ctrl+l", "ctrl+a");
    await app.xdotool("type", "--delay", 10, path);
    await app.xdotool("key", "Return");
    const closed = await waitFor("the chooser to close", async () => !(await isOpen()), 5_000).catch(() => false);
    return closed;
  });
}

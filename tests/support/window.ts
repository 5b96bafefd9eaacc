import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { waitFor, type Sandbox } from "../../sandbox";
import { putFile, type Home } from "../../sandbox/desktop/home";
import { builtProgram, runProgram } from "../../sandbox/desktop/programs";
import { captureWindow } from "./window-capture";
import { addGuest, GUEST_NAME, type Account, type Caller } from "./commands";
import { startDesktop, type DesktopOptions } from "./desktop";
import type { Locator } from "./locator";
import { Page } from "./page";
import { Rig, type RigOptions } from "./rig";
import { WebDriver } from "./webdriver";

export interface WindowOptions extends RigOptions, DesktopOptions {
  /** Lets the setup wizard and the tour appear, as they do for a new player. */
  firstRun?: boolean;
  /** Keeps the animations, which cost a whole processor where there is no graphics card. */
  motion?: boolean;
  /** Another program of the build folder in place of `orvel`. The bare window has no bridge and no storage. */
  program?: "toolkit-probe" | "bare-window";
}

type Reply = { ok?: unknown; error?: string };

/** What the native window gives every page. */
interface Wire {
  orvelHost: { post(message: string): void };
  orvelWindow: { deliver(lines: string): void; awaited?: Map<number, (reply: Reply) => void> };
}

/** Runs inside the page. It reads along with the native side's messages, which reach the page as before. */
function callInPage(command: string, args: object): Promise<Reply> {
  const { orvelHost, orvelWindow } = window as unknown as Wire;
  if (!orvelWindow.awaited) {
    const { deliver } = orvelWindow;
    orvelWindow.awaited = new Map();
    orvelWindow.deliver = (lines) => {
      const messages = lines.split("\n").map((line) => JSON.parse(line || "{}"));
      for (const message of messages) {
        const answer = orvelWindow.awaited?.get(message.id);
        // Taken out as it is answered, so that a long test's calls do not pile up in the page.
        orvelWindow.awaited?.delete(message.id);
        answer?.(message);
      }
      deliver(lines);
    };
  }
  // Far below the page's own ids, which start at the time in microseconds.
  const id = Math.floor(Math.random() * 2 ** 40);
  return new Promise((answer) => {
    orvelWindow.awaited?.set(id, answer);
    orvelHost.post(JSON.stringify({ id, command, args }));
  });
}

/** Runs inside the page: settles once fonts and pictures have loaded and entrance animations are over. */
async function settleInPage(): Promise<void> {
  // A paused animation, such as a held toast's timer bar, never finishes.
  const endsSoon = (animation: Animation) =>
    animation.playState !== "paused" && Number(animation.effect?.getComputedTiming().endTime) <= 1500;
  const settled = Promise.allSettled([
    document.fonts.ready,
    ...[...document.images].map((image) => image.decode()),
    ...document.getAnimations().flatMap((animation) => (endsSoon(animation) ? [animation.finished] : [])),
  ]);
  await Promise.race([settled, new Promise((giveUp) => setTimeout(giveUp, 3000))]);
  // Two frames later, what settled has been painted and handed to the X server.
  await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
}

/** Runs inside the page: chooses reduced motion as a player would, unless an appearance is chosen already. */
function reduceMotionInPage() {
  if (localStorage.getItem("orvel.appearance")) return;
  localStorage.setItem("orvel.appearance", JSON.stringify({ scale: 1, reduceMotion: true }));
  document.documentElement.classList.add("reduce-motion");
}

/** The real launcher (`build/orvel`) on a desktop of its own. */
export class LauncherWindow extends Page implements Caller {
  readonly sandbox: Sandbox;
  readonly home: Home;
  driver!: WebDriver;

  private constructor(
    readonly rig: Rig,
    private readonly options: WindowOptions,
  ) {
    super();
    this.sandbox = rig.sandbox;
    this.home = rig.home;
  }

  /** The caller must `close()` it. Tests use `startWindow`, which sees to that. */
  static open(options: WindowOptions = {}): Promise<LauncherWindow> {
    const settings = { ...(options.firstRun ? {} : { tauriSetupDone: true }), ...options.settings };
    return Rig.run({ ...options, settings }, async (rig) => {
      await startDesktop(rig, options);
      const app = new LauncherWindow(rig, options);
      await app.start();
      return app;
    });
  }

  /** Calls a command from the page. Rejects with an `Error` that holds the command's sentence. */
  async call<Result = unknown>(command: string, args: object = {}): Promise<Result> {
    // As text in both directions, since WebDriver does not keep JSON values as they are.
    const script = `const __name = (f) => f; return (${callInPage})(...JSON.parse(arguments[0])).then(JSON.stringify);`;
    const reply = JSON.parse(await this.execute<string>(script, JSON.stringify([command, args]))) as Reply;
    if (reply.error !== undefined) throw new Error(reply.error);
    return reply.ok as Result;
  }

  /** Signs in without the sign-in screen, and reloads the page. */
  async signInAsGuest(name = GUEST_NAME): Promise<Account> {
    const account = await addGuest(this, name);
    await this.reload();
    return account;
  }

  /** Runs xdotool on the window's display: real pointer and key events, window states, other windows. */
  xdotool(...args: (string | number)[]): Promise<string> {
    return runProgram(["xdotool", ...args.map(String)], this.rig.env);
  }

  /**
   * Clicks the middle of the element with the display's own pointer, as a player does. A click that WebDriver makes,
   * on an element or at a point, leaves the web process larger for as long as it lives (some 0.2 MB for each visit of
   * Settings, four times what the pointer leaves). A long run that clicks its way through the pages uses this.
   */
  async tap(locator: Locator): Promise<void> {
    const { x, y } = await this.middleOf(locator);
    await this.xdotool("mousemove", "--window", await this.windowId(), x, y, "click", 1);
  }

  /** The X id of the visible window whose title matches; the main window's by default. */
  async windowId(title = "^Orvel Client$"): Promise<string> {
    const ids = await waitFor(`a window titled ${title}`, () =>
      this.xdotool("search", "--onlyvisible", "--name", title),
    );
    return ids.split("\n")[0] ?? ids;
  }

  async resize(width: number, height: number): Promise<void> {
    await this.xdotool("windowsize", await this.windowId(), width, height);
    // The interface scale zooms the page, which leaves fewer CSS pixels across the same window.
    const fits = (wanted: number) => {
      const scale = Number(JSON.parse(localStorage.getItem("orvel.appearance") ?? "{}").scale ?? 1);
      return Math.abs(innerWidth * devicePixelRatio * scale - wanted) < 2;
    };
    await waitFor(`the window to be ${width} wide`, () => this.execute(fits, width));
  }

  /** Answers once fonts and pictures have loaded, entrance animations are over, and that has been painted. */
  async settle(): Promise<void> {
    await this.execute(settleInPage);
  }

  /** Saves the page as a PNG once it has come to rest, and answers the file's path. */
  async screenshot(file: string): Promise<string> {
    await this.settle();
    return putFile(resolve(file), await captureWindow(await this.windowId(), this.rig.env));
  }

  /** Ends the launcher and starts it again on the same folders, keyring and sandbox. */
  async restart(): Promise<void> {
    await this.stop();
    await this.start();
  }

  /** Ends the launcher's processes, and keeps its folders, keyring and sandbox for `start`. */
  async stop(): Promise<void> {
    await this.rig.killProcesses("ORVEL_AUTOMATION=1");
  }

  close(): Promise<void> {
    return this.rig.close();
  }

  /** Starts the program on the rig, and answers as soon as WebDriver has its window, before the page has loaded. */
  async launch(): Promise<void> {
    const binary = (await this.options.install?.(this.rig)) ?? builtProgram(this.options.program ?? "orvel");
    if (!existsSync(binary)) throw new Error(`${binary} is not built.`);
    this.driver = await WebDriver.start(this.rig, binary, this.options.args ?? []);
  }

  /** Starts the program on the rig, and answers once its page has loaded and is set up for a test. */
  async start(): Promise<void> {
    await this.launch();
    if (this.options.program === "bare-window") {
      await waitFor("the page", () => this.execute(() => document.readyState === "complete"));
      return;
    }
    await waitFor("the page", () => this.execute(() => "orvelHost" in window && document.readyState === "complete"));
    if (!this.options.firstRun) await this.execute(() => localStorage.setItem("orvel.tourDone", "1"));
    if (!this.options.motion) await this.execute(reduceMotionInPage);
  }
}

import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startSandbox, waitFor, type Sandbox } from "../../sandbox";
import { Home } from "../../sandbox/desktop/home";
import type { Env } from "../../sandbox/desktop/programs";

export interface RigOptions {
  /** Stored before the launcher starts, beside an `apiBase` that points at the sandbox. */
  settings?: object;
  /** Laid over the launcher's environment; `undefined` removes a variable. */
  env?: Env;
  /** The launcher's command-line arguments. */
  args?: string[];
  /** Puts an executable in place and answers its path, to be run instead of the built one. */
  install?(rig: Rig): string | Promise<string>;
  /** Runs before the launcher starts: put files in place, script answers. */
  prepare?(rig: Rig): unknown;
}

/** Inherited by everything that a rig starts, so that even a game that outlives its launcher is found again. */
const OWNER_VARIABLE = "ORVEL_TEST_RIG";

/** What a sanitizer build reads: where its reports go, and what it leaves out (see scripts/lib/setup.sh). */
const SANITIZER_VARIABLES = ["ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"];

function sanitizerEnv(): Env {
  return Object.fromEntries(
    SANITIZER_VARIABLES.filter((name) => process.env[name]).map((name) => [name, process.env[name]]),
  );
}

/** Kills the processes whose environment has all of these entries, and answers how many there were. */
function killMarked(entries: string[]): number {
  const isMarked = (environment: Buffer) => entries.every((entry) => environment.includes(`${entry}\0`));
  const killed = readdirSync("/proc").filter((pid) => {
    try {
      return /^\d+$/.test(pid) && isMarked(readFileSync(`/proc/${pid}/environ`)) && process.kill(+pid, "SIGKILL");
    } catch {
      return false; // It has just ended, or it belongs to another user.
    }
  });
  return killed.length;
}

/** The surroundings of one launcher under test: a sandbox, a private home, and an environment that leads to both. */
export class Rig {
  readonly env: Env;
  closing = false;
  private readonly cleanUps: (() => unknown)[] = [];

  private constructor(
    readonly sandbox: Sandbox,
    readonly home: Home,
  ) {
    this.env = {
      PATH: process.env.PATH,
      LANG: "C.UTF-8",
      ...sanitizerEnv(),
      [OWNER_VARIABLE]: home.root,
      ...home.env,
      ...sandbox.proxyEnv,
    };
  }

  /** Builds a rig and hands it to `start`; when that fails, nothing is left behind. */
  static async run<Started>(options: RigOptions, start: (rig: Rig) => Started | Promise<Started>): Promise<Started> {
    const rig = new Rig(await startSandbox(), new Home(mkdtempSync(join(tmpdir(), "orvel-home-"))));
    try {
      Object.assign(rig.env, options.env);
      rig.home.seedSettings({ apiBase: rig.sandbox.apiBase, ...options.settings });
      await options.prepare?.(rig);
      return await start(rig);
    } catch (error) {
      await rig.close();
      throw error;
    }
  }

  /** Clean-ups run last to first. */
  onClose(cleanUp: () => unknown): void {
    this.cleanUps.unshift(cleanUp);
  }

  /** Kills what was started in this rig; with `entries` ("NAME=value"), only what has those in its environment. */
  async killProcesses(...entries: string[]): Promise<void> {
    const marks = [`${OWNER_VARIABLE}=${this.home.root}`, ...entries];
    await waitFor("the rig's processes to end", () => killMarked(marks) === 0);
  }

  async close(): Promise<void> {
    this.closing = true;
    for (const cleanUp of this.cleanUps.splice(0)) await cleanUp();
    await this.killProcesses();
    await this.sandbox.close();
    rmSync(this.home.root, { recursive: true, force: true, maxRetries: 3 });
  }
}

import { waitFor } from "../../sandbox";
import { Program, trusting } from "../../sandbox/desktop/programs";
import { freePort } from "./ports";
import type { Rig } from "./rig";

const SCRIPT_TIMEOUT_MS = 120_000;

/** WebDriver's codes for the keys that have no character. */
const KEY_CODES: Record<string, string> = {
  Backspace: "\uE003",
  Tab: "\uE004",
  Enter: "\uE007",
  Shift: "\uE008",
  Control: "\uE009",
  Alt: "\uE00A",
  Escape: "\uE00C",
  Space: "\uE00D",
  PageUp: "\uE00E",
  PageDown: "\uE00F",
  End: "\uE010",
  Home: "\uE011",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
  Delete: "\uE017",
};

async function ask<Value>(method: string, url: string, body?: object): Promise<Value> {
  const answer = await fetch(url, { method, body: body && JSON.stringify(body) });
  const { value } = (await answer.json()) as { value: Value & { error: string; message: string } };
  if (!answer.ok) throw new Error(`WebDriver: ${value.error}. ${value.message}`);
  return value;
}

/** A WebKitWebDriver with one session: the program that it started, and that program's web view. */
export class WebDriver {
  private constructor(
    readonly program: Program,
    private readonly session: string,
  ) {}

  static async start({ sandbox, env }: Rig, binary: string, args: string[]): Promise<WebDriver> {
    const port = await freePort();
    const base = `http://127.0.0.1:${port}`;
    const command = trusting(sandbox.caFile, ["WebKitWebDriver", `--port=${port}`]);
    const program = new Program(command, { ...env, ORVEL_AUTOMATION: "1" });
    program.child.stdout.resume();
    await program.whileRunning(waitFor("WebKitWebDriver", () => ask("GET", `${base}/status`)));
    const alwaysMatch = {
      "webkitgtk:browserOptions": { binary, args },
      timeouts: { script: SCRIPT_TIMEOUT_MS },
      unhandledPromptBehavior: "ignore",
    };
    const { sessionId } = await ask<{ sessionId: string }>("POST", `${base}/session`, {
      capabilities: { alwaysMatch },
    });
    return new WebDriver(program, `${base}/session/${sessionId}`);
  }

  get<Value>(path: string): Promise<Value> {
    return ask("GET", this.session + path);
  }

  post<Value>(path: string, body: object = {}): Promise<Value> {
    return ask("POST", this.session + path, body);
  }

  /** Presses the keys in order, then lets go of them in reverse. */
  async chord(keys: string[]): Promise<void> {
    const values = keys.map((key) => KEY_CODES[key] ?? key);
    const downs = values.map((value) => ({ type: "keyDown", value }));
    const ups = values.toReversed().map((value) => ({ type: "keyUp", value }));
    await this.post("/actions", { actions: [{ type: "key", id: "keyboard", actions: [...downs, ...ups] }] });
  }

  async pointer(actions: object[]): Promise<void> {
    await this.post("/actions", { actions: [{ type: "pointer", id: "mouse", actions }] });
  }
}

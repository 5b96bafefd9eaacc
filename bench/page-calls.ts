// Many calls made from inside the window's page, as the page makes them, each answer dropped as it arrives.
import type { LauncherWindow } from "../tests/support/window";

/** Calls in flight at once: enough to keep both sides busy, few enough that no queue grows long. */
const IN_FLIGHT = 50;
/** Calls a script of the page makes before it answers WebDriver, well inside WebDriver's patience. */
const CALLS_A_SCRIPT = 10_000;

interface Wire {
  orvelHost: { post(message: string): void };
  orvelWindow: { deliver(lines: string): void };
}

/**
 * Runs inside the page: makes `count` calls of the command, `inFlight` at a time, and answers once all are answered.
 * The answers to its own calls are held back from the page, whose ids never come near these.
 */
function callRepeatedly(command: string, args: object, count: number, inFlight: number): Promise<number> {
  const { orvelHost, orvelWindow } = window as unknown as Wire;
  const { deliver } = orvelWindow;
  const firstId = 1;
  let next = firstId;
  let answered = 0;
  const post = () => orvelHost.post(JSON.stringify({ id: next++, command, args }));
  return new Promise((done) => {
    orvelWindow.deliver = (lines) => {
      const others: string[] = [];
      for (const line of lines.split("\n")) {
        const id = Number(JSON.parse(line || "{}").id);
        if (!(id >= firstId && id < firstId + count)) {
          others.push(line);
          continue;
        }
        answered++;
        if (next < firstId + count) post();
      }
      if (others.length > 0) deliver(others.join("\n"));
      if (answered === count) {
        orvelWindow.deliver = deliver;
        done(answered);
      }
    };
    for (let call = 0; call < Math.min(inFlight, count); call++) post();
  });
}

/** Calls the command `count` times from inside the page, each answer dropped. */
export async function callFromPage(window: LauncherWindow, command: string, count: number, args: object = {}) {
  for (let done = 0; done < count; done += CALLS_A_SCRIPT) {
    const calls = Math.min(CALLS_A_SCRIPT, count - done);
    await window.execute(callRepeatedly, command, args, calls, IN_FLIGHT);
  }
}

import { execFile, spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

export type Env = Record<string, string | undefined>;

const KEPT_ERROR_OUTPUT = 64 * 1024;

/** The path of a program in the build folder, which `ORVEL_BUILD_DIR` can move. */
export function builtProgram(name: string): string {
  return `${process.env.ORVEL_BUILD_DIR ?? fileURLToPath(new URL("../../build", import.meta.url))}/${name}`;
}

/** Runs a program to its end and answers what it printed. */
export async function runProgram([program = "", ...args]: string[], env: Env): Promise<string> {
  const { stdout } = await promisify(execFile)(program, args, { env });
  return stdout.trim();
}

/** The command, run so that it trusts only `caFile`. The system's trust store stays as it is for everybody else. */
export function trusting(caFile: string, command: string[]): string[] {
  const trustStore = "/etc/ssl/certs/ca-certificates.crt";
  return ["bwrap", "--dev-bind", "/", "/", "--bind", caFile, trustStore, "--die-with-parent", ...command];
}

/** A program that runs in the background. */
export class Program {
  readonly child: ChildProcessWithoutNullStreams;
  /** Its exit code; null when a signal ended it or it never started. */
  readonly ended: Promise<number | null>;
  /** Settles once it has ended and all that it printed has been read. */
  readonly outputEnded: Promise<unknown>;
  errorOutput = "";

  constructor([program = "", ...args]: string[], env: Env) {
    this.child = spawn(program, args, { env });
    this.child.stdin.on("error", () => {}); // `ended` tells of a program that no longer reads.
    this.child.stderr.on("data", (text) => (this.errorOutput = (this.errorOutput + text).slice(-KEPT_ERROR_OUTPUT)));
    this.ended = new Promise((resolve) => {
      this.child.on("exit", resolve);
      this.child.on("error", (error) => {
        this.errorOutput += error.message;
        resolve(null);
      });
    });
    this.outputEnded = Promise.all([this.ended, new Promise((resolve) => this.child.stdout.on("close", resolve))]);
  }

  /** The error for a program that should still be running. */
  endedEarly(): Error {
    const { spawnfile, exitCode, signalCode } = this.child;
    return new Error(`${spawnfile} has ended (${signalCode ?? exitCode}). ${this.errorOutput}`);
  }

  /** Waits for `work`, unless the program ends first. */
  whileRunning<Value>(work: Promise<Value>): Promise<Value> {
    return Promise.race([work, this.ended.then(() => Promise.reject(this.endedEarly()))]);
  }

  async firstLine(): Promise<string> {
    const [line] = await this.whileRunning(once(createInterface(this.child.stdout), "line"));
    return line;
  }

  async stop(signal: NodeJS.Signals = "SIGTERM"): Promise<void> {
    if (this.child.pid) this.child.kill(signal);
    await this.ended;
  }
}

import { createInterface } from "node:readline";
import { waitFor, type Sandbox } from "../../sandbox";
import type { Home } from "../../sandbox/desktop/home";
import { builtProgram, Program } from "../../sandbox/desktop/programs";
import { addGuest, GUEST_NAME, type Account, type Caller } from "./commands";
import { Rig, type RigOptions } from "./rig";

/** Something the launcher asked of the desktop, such as `{ desktop: "open_url", url }`. */
export type DesktopLine = { desktop: string } & Record<string, unknown>;

type Line = { id?: number; ok?: unknown; error?: string; event?: string; channel?: string; payload?: unknown };
type Test<Value> = (value: Value) => unknown;

/** The launcher's core without a window (`orvel-drive`), in a rig of its own. */
export class Launcher implements Caller {
  readonly sandbox: Sandbox;
  readonly home: Home;
  /** Everything printed since the last start, in order. */
  lines: (Line & Partial<DesktopLine>)[] = [];
  private readonly replies = new Map<number, (line: Line) => void>();
  private lastId = 0;
  private program: Program;

  private constructor(
    readonly rig: Rig,
    private readonly command: string[],
  ) {
    this.sandbox = rig.sandbox;
    this.home = rig.home;
    this.program = this.spawn();
    rig.onClose(() => this.program.stop("SIGKILL"));
  }

  /** The caller must `close()` it. Tests use `startLauncher`, which sees to that. */
  static open(options: RigOptions = {}): Promise<Launcher> {
    return Rig.run(options, async (rig) => {
      const executable = (await options.install?.(rig)) ?? builtProgram("orvel-drive");
      const launcher = new Launcher(rig, [executable, ...(options.args ?? [])]);
      await launcher.ready();
      return launcher;
    });
  }

  get pid(): number | undefined {
    return this.program.child.pid;
  }

  get errorOutput(): string {
    return this.program.errorOutput;
  }

  /** Settles with the exit code once the launcher has ended. */
  get ended(): Promise<number | null> {
    return this.program.ended;
  }

  /** Calls a command. Rejects with an `Error` that holds the command's sentence. */
  async call<Reply = unknown>(command: string, args: object = {}): Promise<Reply> {
    const line = await this.exchange(command, args);
    if (line.error !== undefined) throw new Error(line.error);
    return line.ok as Reply;
  }

  /** Calls a command that must fail, and answers its sentence. */
  async failure(command: string, args: object = {}): Promise<string> {
    const line = await this.exchange(command, args);
    if (line.error === undefined) throw new Error(`${command} succeeded with ${JSON.stringify(line.ok)}.`);
    return line.error;
  }

  /** Writes any input line; a text goes out as it is. */
  send(line: object | string): void {
    this.program.child.stdin.write(`${typeof line === "string" ? line : JSON.stringify(line)}\n`);
  }

  /** Every command that the launcher registers, with its argument keys. */
  async commands(): Promise<Record<string, string[]>> {
    this.send({ commands: true });
    const listing = () => this.lines.find((line) => "commands" in line) as { commands?: Record<string, string[]> };
    return waitFor("the list of commands", () => listing()?.commands);
  }

  /** Queues the answer to the next dialog; send it before the call that opens the dialog. */
  answerDialog(answer: string | string[] | boolean | null): void {
    this.send({ dialog: answer });
  }

  /** The payloads of an event so far. */
  events<Payload = unknown>(name: string): Payload[] {
    return this.lines.filter(({ event }) => event === name).map(({ payload }) => payload as Payload);
  }

  /** The first payload that passes `test`, whether it has arrived already or is still to come. */
  async waitForEvent<Payload = unknown>(name: string, test: Test<Payload> = () => true): Promise<Payload> {
    const arrived = () => this.lines.find(({ event, payload }) => event === name && test(payload as Payload));
    return (await waitFor(`the event ${name}`, arrived)).payload as Payload;
  }

  /** A channel: pass `handle` as a command's argument, and read what came through it with `messages()`. */
  channel<Message = unknown>(): { handle: string; messages(): Message[] } {
    const handle = `__CHANNEL__:${++this.lastId}`;
    const lines = () => this.lines.filter(({ channel }) => channel === handle);
    return { handle, messages: () => lines().map(({ payload }) => payload as Message) };
  }

  /** The requests of one kind to the desktop so far. */
  desktop(kind: string): DesktopLine[] {
    return this.lines.filter((line): line is DesktopLine => line.desktop === kind);
  }

  waitForDesktop(kind: string, test: Test<DesktopLine> = () => true): Promise<DesktopLine> {
    return waitFor(`the desktop request ${kind}`, () => this.desktop(kind).find(test));
  }

  signInAsGuest(name = GUEST_NAME): Promise<Account> {
    return addGuest(this, name);
  }

  /** Ends the input, so that the launcher finishes its calls and exits. Answers the exit code. */
  quit(): Promise<number | null> {
    this.program.child.stdin.end();
    return this.ended;
  }

  /** Starts again on the same folders and sandbox, after an orderly exit or, with `kill`, a sudden one. */
  async restart({ kill = false } = {}): Promise<void> {
    await (kill ? this.program.stop("SIGKILL") : this.quit());
    this.program = this.spawn();
    await this.ready();
  }

  /** Ends the launcher, its games and the sandbox, and removes the folders. */
  close(): Promise<void> {
    return this.rig.close();
  }

  private spawn(): Program {
    const program = new Program(this.command, this.rig.env);
    const lines: Launcher["lines"] = (this.lines = []);
    createInterface(program.child.stdout).on("line", (text) => {
      const line = JSON.parse(text) as Line;
      lines.push(line);
      if (line.id !== undefined) this.replies.get(line.id)?.(line);
    });
    return program;
  }

  /** Any reply shows that start-up is over, so that a test's files never race with it. */
  private async ready() {
    await this.exchange("settings_get", {});
  }

  private exchange(command: string, args: object): Promise<Line> {
    const id = ++this.lastId;
    const program = this.program;
    this.send({ id, command, args });
    return new Promise<Line>((resolve, reject) => {
      this.replies.set(id, resolve);
      // A call cut off by the clean-up concerns nobody.
      void program.outputEnded.then(() => this.rig.closing || reject(program.endedEarly()));
    }).finally(() => this.replies.delete(id));
  }
}

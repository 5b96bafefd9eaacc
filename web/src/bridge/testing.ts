/** A stand-in for the native side, for page tests. */
import { errorMessage } from "@/lib";
import type { Command, CommandArgs, CommandResult, Events } from "./commands";
import { connectToHost } from "./host";
import { installBridge } from "./orvel";
import type { Account, ApiAnswer, HttpMethod, Settings } from "./types";

/** Tests give only the fields that matter to them. */
type Sparse<T> = T extends (infer Item)[] ? Sparse<Item>[] : T extends object ? Partial<T> : T;
type Result<C extends Command> = Sparse<CommandResult<C>>;
type Answer<C extends Command> = Result<C> | ((...args: CommandArgs<C>) => Result<C> | Promise<Result<C>>);
type Answers = { [C in Command]?: Answer<C> };

interface Call {
  id: number;
  command: Command;
  args: unknown;
}

export function testAccount(id: string, fields: Partial<Account> = {}): Account {
  return { id, name: id, type: "offline", skinUrl: null, active: false, ...fields };
}

/** A promise that the test settles, to hold a command's answer back. */
export function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<T>((...settlers) => ([resolve, reject] = settlers));
  return { promise, resolve, reject };
}

export class FakeHost {
  /** Read and merged into by the settings commands. */
  settings: Partial<Settings> = {};
  readonly calls: Call[] = [];
  private receiver?: (message: string) => void;
  private readonly routes = new Map<string, (body: unknown) => ApiAnswer | Promise<ApiAnswer>>();
  private readonly answers: Answers = {
    settings_get: () => this.settings,
    settings_set: ({ patch }) => Object.assign(this.settings, patch),
    accounts_list: [],
    running_instances: [],
    api_request: ({ method, path, body }) => this.routes.get(`${method} ${path}`)?.(body) ?? { status: 404 },
  };

  /** Sets what commands answer: a value, or a function of the arguments that may wait or throw. */
  answer(answers: Answers): this {
    Object.assign(this.answers, answers);
    return this;
  }

  fail(command: Command, message: string): this {
    return this.answer({ [command]: () => Promise.reject(new Error(message)) });
  }

  /** Sets what the maker's service answers: a body, or a function of the request's body. */
  serve(route: `${HttpMethod} /${string}`, answer: unknown, status = 200): this {
    this.routes.set(route, async (sent) => ({
      status,
      body: typeof answer === "function" ? await answer(sent) : answer,
    }));
    return this;
  }

  emit<E extends keyof Events>(event: E, payload: Sparse<Events[E]>) {
    this.send({ event, payload });
  }

  sendOnChannel(channel: string, payload: unknown) {
    this.send({ channel, payload });
  }

  /** The arguments of each call of `command` so far. */
  callsTo<C extends Command>(command: C) {
    return this.calls.filter((call) => call.command === command).map((call) => call.args as CommandArgs<C>[0]);
  }

  receive(receiver: (message: string) => void) {
    this.receiver = receiver;
  }

  post(message: string) {
    const call = JSON.parse(message) as Call;
    this.calls.push(call);
    this.resultOf(call).then(
      (ok) => this.send({ id: call.id, ok: ok ?? null }),
      (error) => this.send({ id: call.id, error: errorMessage(error) }),
    );
  }

  private async resultOf({ command, args }: Call): Promise<unknown> {
    if (!(command in this.answers)) throw new Error(`Command ${command} not found`);
    const answer: unknown = this.answers[command];
    return typeof answer === "function" ? answer(args) : answer;
  }

  private send(message: object) {
    this.receiver?.(JSON.stringify(message));
  }
}

/** Puts a fresh fake in the native side's place. A command without an answer fails. */
export function fakeHost(answers: Answers = {}): FakeHost {
  const host = new FakeHost().answer(answers);
  window.orvelHost = host;
  connectToHost();
  installBridge();
  return host;
}

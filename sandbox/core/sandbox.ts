import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deserialize, serialize } from "node:v8";
import { Authority } from "./authority";
import type { Request } from "./request";
import { Router } from "./router";
import { Scripts, type Script } from "./scripts";
import { Server } from "./server";
import { Target } from "./target";
import { waitFor } from "./wait";

/** A stand-in for one outside service, or for one area of the maker's. */
export interface Service<State extends object = object> {
  /** Builds the state for one sandbox, when it is first needed. */
  state?(sandbox: Sandbox): State;
  /** Keeps the state (plain data, maps, sets, bytes) under this name between runs of `scripts/run`. */
  savedAs?: string;
  /** `state()` is a function so that a test pays only for the services it uses. */
  routes(on: Router, state: () => State, sandbox: Sandbox): void;
}

export const defineService = <State extends object = object>(service: Service<State>) => service;

export interface SandboxOptions {
  /** Makes it a sandbox for use by hand: services with `savedAs` keep their state here, and no requests are kept. */
  stateFolder?: string;
}

export class Sandbox {
  private readonly router = new Router();
  private readonly scripts = new Scripts();
  private readonly states = new Map<Service, object>();
  private readonly log: Request[] = [];
  private readonly cleanUps: (() => unknown)[] = [];
  private address = "";

  private constructor(
    /** A scratch folder that goes away with the sandbox. */
    readonly folder: string,
    /** The throw-away authority's certificate. */
    readonly caFile: string,
    private readonly stateFolder?: string,
  ) {}

  static async start(services: Service[], { stateFolder }: SandboxOptions = {}): Promise<Sandbox> {
    const folder = await mkdtemp(join(tmpdir(), "orvel-sandbox-"));
    const authority = await Authority.create(folder);
    const sandbox = new Sandbox(folder, authority.certificateFile, stateFolder);
    const server = new Server({
      authority,
      router: sandbox.router,
      scripts: sandbox.scripts,
      onRequest: (request) => stateFolder || sandbox.log.push(request),
      onHandled: (request) => request.method === "GET" || sandbox.save(),
    });
    sandbox.address = await server.listen();
    sandbox.onClose(() => server.close());
    services.forEach((service) => sandbox.add(service));
    return sandbox;
  }

  /** The maker's service on loopback: the value for the `apiBase` setting. */
  get apiBase(): string {
    return this.address;
  }

  /** The environment that sends a program's HTTPS requests to the stand-ins. */
  get proxyEnv(): Record<string, string> {
    return { https_proxy: this.address, no_proxy: "127.0.0.1,localhost", SSL_CERT_FILE: this.caFile };
  }

  /** Adds a service's routes; those added earlier win. */
  add(service: Service): void {
    service.routes(this.router, () => this.state(service), this);
  }

  /** A service's live state, to read or to change. */
  state<State extends object>(service: Service<State>): State {
    if (!this.states.has(service)) this.states.set(service, this.loadState(service));
    return this.states.get(service) as State;
  }

  /** Changes the answers to `target` ("[METHOD ][https://host]/path") until the returned function is called. */
  script(target: string, script: Script): () => void {
    return this.scripts.add(target, script);
  }

  /** Keeps the answers to `target` back until the returned function is called. */
  hold(target: string): () => void {
    let release: () => void;
    const remove = this.script(target, { until: new Promise<void>((resolve) => (release = resolve)) });
    return () => {
      remove();
      release();
    };
  }

  /** What was requested so far, oldest first. */
  requests(target?: string): Request[] {
    const wanted = target === undefined ? undefined : new Target(target);
    return this.log.filter((request) => !wanted || wanted.match(request));
  }

  /** The `nth` request to `target`, whether it has arrived already or is still to come. */
  waitForRequest(target: string, nth = 1): Promise<Request> {
    return waitFor(`request ${nth} to ${target}`, () => this.requests(target)[nth - 1]);
  }

  /** For services that run timers or servers of their own. */
  onClose(cleanUp: () => unknown): void {
    this.cleanUps.push(cleanUp);
  }

  async close(): Promise<void> {
    await Promise.all(this.cleanUps.splice(0).map((cleanUp) => cleanUp()));
    this.save();
    await rm(this.folder, { recursive: true, force: true, maxRetries: 3 });
  }

  private stateFile({ savedAs }: Service): string | undefined {
    return this.stateFolder && savedAs && join(this.stateFolder, `${savedAs}.state`);
  }

  private loadState(service: Service): object {
    const fresh = service.state?.(this) ?? {};
    const file = this.stateFile(service);
    return file && existsSync(file) ? Object.assign(fresh, deserialize(readFileSync(file))) : fresh;
  }

  private save() {
    if (!this.stateFolder) return;
    mkdirSync(this.stateFolder, { recursive: true });
    for (const [service, state] of this.states) {
      const file = this.stateFile(service);
      if (!file) continue;
      writeFileSync(`${file}.tmp`, serialize(state));
      renameSync(`${file}.tmp`, file);
    }
  }
}

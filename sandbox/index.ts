import { Sandbox, type SandboxOptions, type Service } from "./core/sandbox";
import * as makerServices from "./maker";
import * as publicServices from "./public";

export * from "./core";

const services: Service[] = [...Object.values(makerServices), ...Object.values(publicServices)];

/** Starts every stand-in on a port of its own, with fresh state. */
export function startSandbox(options?: SandboxOptions): Promise<Sandbox> {
  return Sandbox.start(services, options);
}

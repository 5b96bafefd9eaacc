import { execFile } from "node:child_process";
import { readFile } from "node:fs/promises";
import { isIP } from "node:net";
import { join } from "node:path";
import { createSecureContext, type SecureContext } from "node:tls";
import { promisify } from "node:util";

const NEW_CERTIFICATE = "req -x509 -config /dev/null -days 30 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256";

async function newCertificate(...args: string[]): Promise<string> {
  const { stdout } = await promisify(execFile)("openssl", [...NEW_CERTIFICATE.split(" "), ...args]);
  return stdout;
}

/** A throw-away certificate authority. It vouches for a host when that host is first asked for. */
export class Authority {
  private readonly contexts = new Map<string, Promise<SecureContext>>();

  private constructor(
    readonly certificateFile: string,
    private readonly keyFile: string,
  ) {}

  static async create(folder: string): Promise<Authority> {
    const authority = new Authority(join(folder, "ca.pem"), join(folder, "ca.key"));
    await newCertificate(
      ...["-subj", "/CN=Orvel sandbox", "-keyout", authority.keyFile, "-out", authority.certificateFile],
      ...["-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"],
    );
    return authority;
  }

  contextFor(host: string): Promise<SecureContext> {
    const context = this.contexts.get(host) ?? this.issue(host);
    this.contexts.set(host, context);
    return context;
  }

  private async issue(host: string): Promise<SecureContext> {
    if (!/^[\w.-]+$/.test(host)) throw new Error(`"${host}" is no host name.`);
    const keyFile = `${this.keyFile}.${host}`;
    const cert = await newCertificate(
      ...["-subj", "/CN=Orvel stand-in", "-keyout", keyFile, "-CA", this.certificateFile, "-CAkey", this.keyFile],
      ...["-addext", `subjectAltName=${isIP(host) ? "IP" : "DNS"}:${host}`, "-addext", "extendedKeyUsage=serverAuth"],
    );
    return createSecureContext({ cert, key: await readFile(keyFile) });
  }
}

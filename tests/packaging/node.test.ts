/** The scripts' setup on a system whose own Node.js is too old for the tools, as Debian 12's is. */
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { once } from "node:events";
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer, type IncomingMessage } from "node:http";
import type { AddressInfo } from "node:net";
import { arch, tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { expect, onTestFinished, test } from "vitest";
import { putFile } from "../../sandbox/desktop/home";

const run = promisify(execFile);
const BROUGHT = readFileSync("scripts/lib/setup.sh", "utf8").match(/^BROUGHT_NODE=(\S+)$/m)?.[1] ?? "";
const PACKAGE = `node-linux-${arch()}`;

function folderOfItsOwn(): string {
  const folder = mkdtempSync(join(tmpdir(), "orvel-node-"));
  onTestFinished(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** A program called `node` that says it is `version`, and is the real one for everything else, npm included. */
function nodeReporting(version: string): string {
  const folder = folderOfItsOwn();
  const script = `#!/bin/sh\n[ "$1" = --version ] && exec echo ${version}\nexec '${process.execPath}' "$@"\n`;
  chmodSync(putFile(join(folder, "node"), script), 0o755);
  return folder;
}

/** The registry's package of a Node.js build, as npm packs it, whose program says it is that version. */
async function packedNode(version: string): Promise<Buffer> {
  const folder = folderOfItsOwn();
  const manifest = { name: PACKAGE, version, bin: { node: "bin/node" } };
  putFile(join(folder, "package/package.json"), JSON.stringify(manifest));
  chmodSync(putFile(join(folder, "package/bin/node"), `#!/bin/sh\necho v${version}\n`), 0o755);
  await run("tar", ["-czf", join(folder, "package.tgz"), "-C", folder, "package"]);
  return readFileSync(join(folder, "package.tgz"));
}

/** A stand-in for the npm registry that has that one package, and notes what was asked of it. */
async function registryWith(tarball: Buffer) {
  const asked: string[] = [];
  const server = createServer((request: IncomingMessage, response) => {
    asked.push(request.url ?? "");
    const base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    if (request.url === `/${PACKAGE}`) {
      const dist = {
        tarball: `${base}/${PACKAGE}/-/${PACKAGE}-${BROUGHT}.tgz`,
        integrity: `sha512-${createHash("sha512").update(tarball).digest("base64")}`,
      };
      const version = { name: PACKAGE, version: BROUGHT, bin: { node: "bin/node" }, dist };
      response.setHeader("content-type", "application/json");
      response.end(
        JSON.stringify({ name: PACKAGE, "dist-tags": { latest: BROUGHT }, versions: { [BROUGHT]: version } }),
      );
    } else if (request.url?.endsWith(".tgz")) {
      response.end(tarball);
    } else {
      response.statusCode = 404;
      response.end("{}");
    }
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  onTestFinished(() => void server.close());
  return { url: `http://127.0.0.1:${(server.address() as AddressInfo).port}/`, asked };
}

test.each([
  { system: "v18.20.4", brought: true },
  { system: "v20.19.0", brought: false },
])("with Node.js $system first on PATH, the setup brings its own: $brought", async ({ system, brought }) => {
  // The setup in a repository of its own with nothing to install, so that it brings nothing into this one's folders.
  const repository = folderOfItsOwn();
  mkdirSync(join(repository, "scripts/lib"), { recursive: true });
  for (const file of ["setup.sh", "packages.txt"]) {
    copyFileSync(join("scripts/lib", file), join(repository, "scripts/lib", file));
  }
  putFile(join(repository, "package.json"), JSON.stringify({ name: "setup", private: true }));
  const lock = { name: "setup", lockfileVersion: 3, requires: true, packages: { "": { name: "setup" } } };
  putFile(join(repository, "package-lock.json"), JSON.stringify(lock));
  const registry = await registryWith(await packedNode(BROUGHT));
  const env = {
    PATH: `${nodeReporting(system)}:${process.env.PATH}`,
    HOME: join(repository, "home"),
    npm_config_registry: registry.url,
    npm_config_cache: join(repository, "npm-cache"),
    npm_config_update_notifier: "false",
  };
  const script = "source scripts/lib/setup.sh && install_npm_packages >&2 && node --version";
  const twice = `(${script}) && ${script}`;
  const { stdout } = await run("bash", ["-c", twice], { cwd: repository, env });

  const seen = brought ? `v${BROUGHT}` : system;
  expect(stdout).toBe(`${seen}\n${seen}\n`);
  // Fetched once, and found again in its folder by the next script.
  expect(registry.asked.filter((url) => url.endsWith(".tgz"))).toHaveLength(brought ? 1 : 0);
});

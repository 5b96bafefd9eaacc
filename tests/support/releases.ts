import { chmodSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { putFile, type Home } from "../../sandbox/desktop/home";
import { builtProgram } from "../../sandbox/desktop/programs";
import type { SigningKey } from "../../sandbox/maker/launcher-releases";

/** A built program as a release with that version and key. See tests/stamp. */
export function stamped(program: "orvel-drive" | "orvel-stampable", version: string, key: SigningKey): Buffer {
  const stamp = `\norvel-stamp ${version} ${key.publicKey}\n`;
  return Buffer.concat([readFileSync(builtProgram(program)), Buffer.from(stamp)]);
}

export const installedPath = (home: Home) => join(home.root, "installed/orvel");

/** Installs the executable, and answers its path. */
export function installLauncher(home: Home, executable: Buffer): string {
  chmodSync(putFile(installedPath(home), executable), 0o755);
  return installedPath(home);
}

/** Signs a launcher package and writes the files that publish it. The sandbox's update feed is made with this too. */
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { machine } from "node:os";
import { join } from "node:path";

export const FEED_FILE = "tauri-latest.json";
export const HISTORY_FILE = "tauri-history.json";
/** What launchers read while their player gets beta updates: the newest beta, or the newest stable release. */
export const BETA_FEED_FILE = "tauri-beta.json";
export const PLATFORM = `linux-${machine()}`;

export interface Feed {
  version: string;
  platforms: Record<string, { url: string; signature: string }>;
}

export interface HistoryEntry {
  version: string;
  file: string;
  url: string;
  size: number;
  sha256: string;
  publishedAt: string;
  /** The address of the release's own feed. */
  manifest: string;
}

export interface ReleaseOrder {
  version: string;
  executable: Uint8Array;
  secretKeyFile: string;
  /** The key that the launchers hold, in base64. A signature that it does not accept is never published. */
  publicKey: string;
  /** The folder with the releases so far, and the address under which it is served. */
  folder: string;
  baseUrl: string;
  /** A beta goes on the beta feed alone, and stays out of the history that rollbacks offer. */
  beta?: boolean;
}

export const packageName = (version: string) => `orvel-${version}-${PLATFORM}`;

const writeJson = (file: string, value: unknown) => writeFileSync(file, `${JSON.stringify(value, null, 2)}\n`);

export function readHistory(folder: string): HistoryEntry[] {
  const file = join(folder, HISTORY_FILE);
  return existsSync(file) ? (JSON.parse(readFileSync(file, "utf8")) as HistoryEntry[]) : [];
}

/** The terminal stays attached, so that minisign can ask for the key's password. */
function minisign(...args: string[]) {
  execFileSync("minisign", args, { stdio: ["inherit", "ignore", "inherit"] });
}

/** Puts the package and its signature into the folder, and answers the signature as a feed holds it. */
function addSignedPackage({ version, executable, secretKeyFile, publicKey, folder }: ReleaseOrder): string {
  const name = packageName(version);
  const staging = mkdtempSync(join(folder, ".signing-"));
  try {
    const [file, keyFile] = [join(staging, name), join(staging, "key.pub")];
    writeFileSync(file, executable, { mode: 0o755 });
    writeFileSync(keyFile, Buffer.from(publicKey, "base64"));
    minisign("-S", "-s", secretKeyFile, "-m", file, "-t", `Orvel Client ${version} for ${PLATFORM}`);
    minisign("-V", "-p", keyFile, "-m", file);
    for (const done of [name, `${name}.minisig`]) renameSync(join(staging, done), join(folder, done));
    return readFileSync(join(folder, `${name}.minisig`), "base64");
  } finally {
    rmSync(staging, { recursive: true });
  }
}

/** Makes it the latest release and the first of the history; or, for a beta, the latest on the beta feed. */
export function writeRelease(order: ReleaseOrder): HistoryEntry {
  const { version, executable, folder, baseUrl } = order;
  mkdirSync(folder, { recursive: true });
  const history = readHistory(folder);
  const released = history.some((entry) => entry.version === version) || existsSync(join(folder, packageName(version)));
  if (released) throw new Error(`${version} has been released already.`);

  const [file, feedFile] = [packageName(version), `orvel-${version}.json`];
  const url = `${baseUrl}/${file}`;
  const feed: Feed = { version, platforms: { [PLATFORM]: { url, signature: addSignedPackage(order) } } };
  const entry: HistoryEntry = {
    version,
    file,
    url,
    size: executable.length,
    sha256: createHash("sha256").update(executable).digest("hex"),
    publishedAt: new Date().toISOString(),
    manifest: `${baseUrl}/${feedFile}`,
  };
  writeJson(join(folder, feedFile), feed);
  if (!order.beta) {
    writeJson(join(folder, HISTORY_FILE), [entry, ...history]);
    writeJson(join(folder, FEED_FILE), feed);
  }
  writeJson(join(folder, BETA_FEED_FILE), feed);
  return entry;
}

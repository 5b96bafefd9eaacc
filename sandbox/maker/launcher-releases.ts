import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync } from "node:fs";
import { basename, join } from "node:path";
import {
  BETA_FEED_FILE,
  FEED_FILE,
  HISTORY_FILE,
  packageName,
  writeRelease,
  type HistoryEntry,
} from "../../packaging/release-files";
import { defineService, found, type Sandbox } from "../core";
import { sha256 } from "../make/digest";
import { daysAgo } from "../make/time";
import { releaseNotes } from "./release-notes";

export const RELEASES_URL = "https://api.orvel.example/downloads/launcher/tauri";

export interface SigningKey {
  secretKeyFile: string;
  /** As the launcher holds it. */
  publicKey: string;
}

export function makeSigningKey(sandbox: Sandbox): SigningKey {
  const folder = mkdtempSync(join(sandbox.folder, "key-"));
  const [publicKeyFile, secretKeyFile] = [join(folder, "public"), join(folder, "secret")];
  execFileSync("minisign", ["-G", "-W", "-p", publicKeyFile, "-s", secretKeyFile]);
  return { secretKeyFile, publicKey: readFileSync(publicKeyFile, "base64") };
}

const releasesFolder = (sandbox: Sandbox) => join(sandbox.folder, "launcher-releases");

/** Signs the executable with `minisign`, and makes it the latest release, or with `beta` the latest beta. */
export function publishLauncher(
  sandbox: Sandbox,
  key: SigningKey,
  version: string,
  executable: Uint8Array,
  { beta = false } = {},
) {
  return writeRelease({ ...key, version, executable, folder: releasesFolder(sandbox), baseUrl: RELEASES_URL, beta });
}

/** Until something is published, the releases of "What's new" are listed, without packages. */
function listedOnly(sandbox: Sandbox, name: string): object | undefined {
  const history = sandbox.state(releaseNotes).releases.map(({ version }, age): HistoryEntry => ({
    version,
    file: packageName(version),
    url: `${RELEASES_URL}/${packageName(version)}`,
    size: 24_300_000 - age * 410_000,
    sha256: sha256(version),
    publishedAt: daysAgo(2 + age * 16),
    manifest: `${RELEASES_URL}/orvel-${version}.json`,
  }));
  if (name === FEED_FILE || name === BETA_FEED_FILE) return { version: history[0]?.version, platforms: {} };
  return name === HISTORY_FILE ? history : undefined;
}

/** The launcher's own update feed, release history and packages. */
export const launcherReleases = defineService({
  routes(on, _, sandbox) {
    on.get(`${RELEASES_URL}/:name`, ({ params }) => {
      const file = join(releasesFolder(sandbox), basename(params.name));
      return existsSync(file) ? readFileSync(file) : found(listedOnly(sandbox, params.name));
    });
  },
});

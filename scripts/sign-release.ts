/** The last step of `scripts/release`, which checks and passes the arguments. */
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { BETA_FEED_FILE, FEED_FILE, writeRelease } from "../packaging/release-files";

const [executable = "", secretKeyFile = "", publicKey = "", folder = "", baseUrl = "", channel = "stable"] =
  process.argv.slice(2);
const beta = channel === "beta";

try {
  const version = execFileSync(executable, ["--version"], { encoding: "utf8" }).trim();
  writeRelease({ version, executable: readFileSync(executable), secretKeyFile, publicKey, folder, baseUrl, beta });
  const last = beta ? BETA_FEED_FILE : `${FEED_FILE} and ${BETA_FEED_FILE}`;
  console.log(`Orvel ${version} is signed. Upload ${folder} to ${baseUrl}, and ${last} last.`);
} catch (error) {
  console.error(`Nothing was released. ${(error as Error).message}`);
  process.exitCode = 1;
}

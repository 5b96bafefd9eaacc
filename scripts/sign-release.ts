/** The last step of `scripts/release`, which checks and passes the arguments. */
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { FEED_FILE, writeRelease } from "./lib/release-files";

const [executable = "", secretKeyFile = "", publicKey = "", folder = "", baseUrl = ""] = process.argv.slice(2);

try {
  const version = execFileSync(executable, ["--version"], { encoding: "utf8" }).trim();
  writeRelease({ version, executable: readFileSync(executable), secretKeyFile, publicKey, folder, baseUrl });
  console.log(`Orvel ${version} is signed. Upload ${folder} to ${baseUrl}, and ${FEED_FILE} last.`);
} catch (error) {
  console.error(`Nothing was released. ${(error as Error).message}`);
  process.exitCode = 1;
}

import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync } from "node:fs";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { sha1 } from "./digest";

const SOURCES = fileURLToPath(new URL("../java", import.meta.url));
const CACHE = fileURLToPath(new URL("../../build/sandbox-java", import.meta.url));

function filesUnder(folder: string): Record<string, Buffer> {
  const paths = readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name));
  return Object.fromEntries(paths.toSorted().map((path) => [relative(folder, path), readFileSync(path)]));
}

function compile(folder: string, sources: string[], target: string) {
  mkdirSync(CACHE, { recursive: true });
  const output = mkdtempSync(`${target}-`);
  try {
    execFileSync("javac", ["--release", "8", "-Xlint:-options", "-d", output, ...sources], { cwd: folder });
    renameSync(output, target);
  } catch (error) {
    rmSync(output, { recursive: true, force: true });
    // Another test process may have got there first.
    if (!existsSync(target)) throw error;
  }
}

/** The class files of the program in `sandbox/java/<name>`, as jar entries. Compiled once for each state of its source. */
export function javaClasses(name: string): Record<string, Buffer> {
  const folder = join(SOURCES, name);
  const sources = filesUnder(folder);
  const target = join(CACHE, `${name}-${sha1(Buffer.concat(Object.values(sources)))}`);
  if (!existsSync(target)) compile(folder, Object.keys(sources), target);
  return filesUnder(target);
}

/** The JVM that this machine really has. */
export function machineJava(): { executable: string; major: number } {
  const executable = execFileSync("sh", ["-c", 'realpath "$(command -v java)"'], { encoding: "utf8" }).trim();
  const release = readFileSync(join(executable, "../../release"), "utf8");
  return { executable, major: Number(/^JAVA_VERSION="(?:1\.)?(\d+)/m.exec(release)?.[1]) };
}

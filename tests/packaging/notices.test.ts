/** The notices name every library that the build compiles into the program, and no other. */
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { expect, onTestFinished, test } from "vitest";
import { builtProgram } from "../../sandbox/desktop/programs";

const BUILD = builtProgram("");

/**
 * Libraries whose headers the program includes but whose code it does not hold: the system's own interfaces to its
 * kernel (under that licence's note on system calls) and to the X protocol (its constants and message layouts).
 */
const INTERFACES = new Set(["linux", "xorgproto"]);

/** The name under which the notices give each library, by the name of the source package that the system has it from. */
const NOTICE_NAMES: Record<string, string> = { "nlohmann-json3": "nlohmann/json" };

/** What a program printed; a failure counts as well, since `dpkg -S` fails for any path that no package owns. */
async function printed(program: string, args: string[], cwd = BUILD): Promise<string> {
  const run = promisify(execFile)(program, args, { cwd, maxBuffer: 64 * 1024 * 1024 });
  return run.then(
    ({ stdout }) => stdout,
    (failure: { stdout: string }) => failure.stdout,
  );
}

const lines = (text: string) => text.split("\n").filter(Boolean);

/** The source packages of the system's packages that own these files. */
async function sourcesOf(files: string[]): Promise<Set<string>> {
  const owners = lines(await printed("dpkg", ["-S", ...files])).flatMap((line) =>
    line.slice(0, line.indexOf(": ")).split(", "),
  );
  const format = "${source:Package}\n";
  return new Set(lines(await printed("dpkg-query", ["-W", "-f", format, ...new Set(owners)])));
}

/** The system's headers that the program's objects were compiled with, and the archives linked into it. */
async function compiledFiles(): Promise<string[]> {
  const objects = lines(await printed("ninja", ["-t", "inputs", "orvel"])).filter((input) => input.endsWith(".o"));
  const headers = lines(await printed("ninja", ["-t", "deps", ...objects]))
    .map((line) => line.trim())
    .filter((line) => line.startsWith("/usr/"));
  const link = lines(await printed("ninja", ["-t", "commands", "orvel"])).at(-1) ?? "";
  const archives = link.split(" ").filter((word) => word.startsWith("/") && word.endsWith(".a"));
  return [...new Set([...headers, ...archives])];
}

/** The libraries that the program loads, under each name that the system may have registered them by. */
async function loadedFiles(): Promise<string[]> {
  const paths = [...(await printed("ldd", [join(BUILD, "orvel")])).matchAll(/=> (\/\S+)/g)].map(
    ([, path]) => path ?? "",
  );
  return paths.flatMap((path) => [path, `/usr${path}`, path.replace(/^\/usr/, "")]);
}

/** The names of the libraries that a notices file gives a section of its own to. */
function sectionNames(notices: string): string[] {
  return [...notices.matchAll(/^={78}\n(.+?) \(/gm)].map(([, name]) => name ?? "");
}

test("the notices and the package's copyright name each library compiled into the program", async () => {
  const loaded = await sourcesOf(await loadedFiles());
  const compiledIn = [...(await sourcesOf(await compiledFiles()))].filter(
    (source) => !loaded.has(source) && !INTERFACES.has(source),
  );
  expect(compiledIn.length).toBeGreaterThan(0);
  const expected = compiledIn.map((source) => NOTICE_NAMES[source] ?? `a notice for ${source}`).toSorted();

  const stage = mkdtempSync(join(tmpdir(), "orvel-notices-"));
  onTestFinished(() => rmSync(stage, { recursive: true, force: true }));
  await promisify(execFile)("cmake", ["--install", BUILD, "--prefix", stage]);
  const notices = readFileSync(join(stage, "share/doc/orvel/third-party-notices.txt"), "utf8");
  const programPart = notices.slice(0, notices.indexOf("Orvel Client's pages include"));
  expect(sectionNames(programPart).toSorted()).toEqual(expected);

  const copyright = readFileSync("packaging/debian/copyright", "utf8");
  for (const name of expected) expect(copyright).toContain(`\n ${name}, compiled into the program.`);
});

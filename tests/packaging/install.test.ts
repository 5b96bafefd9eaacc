/** The installation as a distribution stages it and as a player installs and removes it, read by the system's tools. */
import { execFile } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { promisify } from "node:util";
import { expect, onTestFinished, test } from "vitest";
import { builtProgram, runProgram, type Env } from "../../sandbox/desktop/programs";
import { Home, putFile } from "../../sandbox/desktop/home";

const BUILD = builtProgram("");
const ENTRY = "share/applications/gg.orvel.launcher.desktop";
const METADATA = "share/metainfo/gg.orvel.launcher.metainfo.xml";
const NOTICES = "share/doc/orvel/third-party-notices.txt";

function folderOfItsOwn(): string {
  const folder = mkdtempSync(join(tmpdir(), "orvel-install-"));
  onTestFinished(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** Every file below `folder`, by its path from there. */
function filesIn(folder: string): string[] {
  const entries = readdirSync(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => !entry.isDirectory())
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)));
}

/** A program's exit code and all that it printed, whether it failed or not. */
async function outcome(command: string[], env: Env = process.env) {
  const [program = "", ...args] = command;
  return promisify(execFile)(program, args, { env, maxBuffer: 64 * 1024 * 1024 }).then(
    ({ stdout, stderr }) => ({ code: 0, output: stdout + stderr }),
    (failure: { code: number; stdout: string; stderr: string }) => ({
      code: failure.code,
      output: failure.stdout + failure.stderr,
    }),
  );
}

test("a staged install holds the program, its entry, its metadata and the notices, and touches no home", async () => {
  const home = new Home(folderOfItsOwn());
  const stage = folderOfItsOwn();
  const env = { ...process.env, ...home.env, DESTDIR: stage };
  await runProgram(["cmake", "--install", BUILD, "--prefix", "/usr"], env);

  const usr = join(stage, "usr");
  expect(filesIn(usr).toSorted()).toEqual(
    [
      "bin/orvel",
      ENTRY,
      "share/doc/orvel/third-party-notices.txt",
      "share/icons/hicolor/256x256/apps/gg.orvel.launcher.png",
      "share/icons/hicolor/scalable/apps/gg.orvel.launcher.svg",
      "share/man/man1/orvel.1",
      METADATA,
    ].toSorted(),
  );
  const entry = readFileSync(join(usr, ENTRY), "utf8");
  expect(entry).toContain("\nExec=/usr/bin/orvel %u\n");
  // The desktop starts a program from its menu where it starts any other, not in the folder of the executables.
  expect(entry).not.toMatch(/^Path=/m);
  expect(await runProgram(["desktop-file-validate", join(usr, ENTRY)], env)).toBe("");
  expect(await outcome(["appstreamcli", "validate", "--no-net", "--explain", join(usr, METADATA)])).toMatchObject({
    code: 0,
  });
  const notices = readFileSync(join(usr, NOTICES), "utf8");
  for (const bundled of ["react 19", "three 0.", "@fontsource/manrope", "SIL OPEN FONT LICENSE", "MIT License"]) {
    expect(notices).toContain(bundled);
  }
  expect(filesIn(home.root)).toEqual([]);
});

test("an install into a prefix alone writes only there, and the program is hardened", async () => {
  const home = new Home(folderOfItsOwn());
  const prefix = folderOfItsOwn();
  await runProgram(["cmake", "--install", BUILD, "--prefix", prefix], { ...process.env, ...home.env });
  expect(filesIn(home.root)).toEqual([]);
  expect(filesIn(prefix)).toContain(ENTRY);

  const program = join(prefix, "bin/orvel");
  const dynamic = await runProgram(["readelf", "--dynamic", "--wide", program], process.env);
  expect(dynamic).toMatch(/\(FLAGS\)\s.*BIND_NOW/);
  expect(await runProgram(["readelf", "--program-headers", "--wide", program], process.env)).toContain("GNU_RELRO");
  expect(await runProgram(["readelf", "--dyn-syms", "--wide", program], process.env)).toMatch(/__\w+_chk@/);
});

test.each([
  { options: [], keepsSymbols: true },
  { options: ["--strip"], keepsSymbols: false },
])("an install with $options keeps the program's symbols: $keepsSymbols", async ({ options, keepsSymbols }) => {
  const prefix = folderOfItsOwn();
  await runProgram(["cmake", "--install", BUILD, ...options, "--prefix", prefix], process.env);
  const sections = await runProgram(["readelf", "--sections", "--wide", join(prefix, "bin/orvel")], process.env);
  expect(sections.includes(".symtab")).toBe(keepsSymbols);
});

test("installs into many prefixes at once each get the menu entry of their own program", async () => {
  const prefixes = Array.from({ length: 12 }, folderOfItsOwn);
  await Promise.all(
    prefixes.map((prefix) => runProgram(["cmake", "--install", BUILD, "--prefix", prefix], process.env)),
  );
  const execs = prefixes.map((prefix) => readFileSync(join(prefix, ENTRY), "utf8").match(/^Exec=.*$/m)?.[0]);
  expect(execs).toEqual(prefixes.map((prefix) => `Exec=${prefix}/bin/orvel %u`));
});

/** The forms of the command that a manual page's synopsis gives, one a line, as `man` would show them. */
function synopsis(manual: string): string[] {
  const section = manual.slice(manual.indexOf(".SH SYNOPSIS\n") + 13, manual.indexOf("\n.SH DESCRIPTION"));
  return section.split("\n.br\n").map((form) =>
    form
      .split("\n")
      .map((line) => line.replace(/^\.B /, "").replace(/^\.RI (.*)$/, (_, words: string) => words.replaceAll(" ", "")))
      .join(" ")
      .replaceAll("\\-", "-"),
  );
}

test("`orvel --help` prints the forms of the command that its manual gives, and ends", async () => {
  const home = new Home(folderOfItsOwn());
  const { code, output } = await outcome([join(BUILD, "orvel"), "--help"], { ...process.env, ...home.env });
  expect(code).toBe(0);
  const forms = output.split("\n").flatMap((line) => line.match(/^(?:Usage:)?\s+(orvel\b.*)$/)?.[1] ?? []);
  expect(forms).toEqual(synopsis(readFileSync("packaging/orvel.1", "utf8")));
  expect(filesIn(home.root)).toEqual([]);
});

test("a program that the system installed with its own entry registers its links through that entry", async () => {
  const home = new Home(folderOfItsOwn());
  const stage = folderOfItsOwn();
  await runProgram(["cmake", "--install", BUILD, "--prefix", "/usr"], { ...process.env, DESTDIR: stage });
  const env = { ...process.env, ...home.env, XDG_DATA_DIRS: `${stage}/usr/share:/usr/share` };
  // A copy that an earlier version put into the home goes as well.
  const program = join(stage, "usr/bin/orvel");
  const earlierCopy = readFileSync(join(stage, "usr", ENTRY), "utf8").replace("/usr/bin/orvel", program);
  putFile(join(home.env.XDG_DATA_HOME, ENTRY.replace("share/", "")), earlierCopy);
  await runProgram([program, "--register-links"], env);

  const list = join(home.env.XDG_CONFIG_HOME, "mimeapps.list");
  expect(filesIn(home.root).map((file) => home.path(file))).toEqual([list]);
  expect(readFileSync(list, "utf8")).toContain("x-scheme-handler/orvel=gg.orvel.launcher.desktop");
});

test("the Debian package has what the program links, and lintian finds no error or warning in it", async () => {
  const folder = folderOfItsOwn();
  const deb = join(folder, "orvel.deb");
  await runProgram(["scripts/lib/debian-package", BUILD, deb], process.env);
  const control = await runProgram(["dpkg-deb", "--field", deb, "Package", "Depends"], process.env);
  expect(control).toMatch(/^Package: orvel\nDepends: /);
  for (const library of ["libwebkit2gtk-4.1-0", "libsecret-1-0", "libsoup-3.0-0", "libstdc++6"]) {
    expect(control).toContain(`${library} (>= `);
  }
  expect(await runProgram(["dpkg-deb", "--contents", deb], process.env)).toContain("./usr/share/doc/orvel/copyright");

  const { code, output } = await outcome(["lintian", "--fail-on", "error,warning", deb]);
  expect(output).not.toMatch(/^[EW]: /m);
  expect(code).toBe(0);
});

test("uninstalling takes away what installing put there and the player's links, and keeps the player's data", async () => {
  const home = new Home(folderOfItsOwn());
  const env = { ...process.env, ...home.env };
  const prefix = home.path(".local");
  const list = join(home.env.XDG_CONFIG_HOME, "mimeapps.list");
  putFile(list, "[Added Associations]\nx-scheme-handler/orvel=other.desktop;gg.orvel.launcher.desktop;\n");
  await runProgram(["scripts/install", prefix], env);
  expect(readFileSync(list, "utf8")).toContain("x-scheme-handler/ulmar=gg.orvel.launcher.desktop");

  const kept = [home.settingsFile, join(home.gameDir, "instances/1.8.9/options.txt"), join(home.sharedDataDir, "a")];
  kept.forEach((file) => putFile(file, "{}"));
  putFile(join(home.env.XDG_CACHE_HOME, "gg.orvel.launcher/WebKitCache/a"), "cached");
  putFile(join(home.env.XDG_CONFIG_HOME, "autostart/gg.orvel.launcher.desktop"), "[Desktop Entry]\n");
  await runProgram(["scripts/uninstall", prefix], env);

  expect(
    filesIn(home.root)
      .map((file) => home.path(file))
      .toSorted(),
  ).toEqual([...kept, list].toSorted());
  const links = readFileSync(list, "utf8");
  expect(links).toContain("\nx-scheme-handler/orvel=other.desktop;\n");
  expect(links).not.toContain("gg.orvel.launcher");
});

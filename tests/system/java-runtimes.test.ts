import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { redirect, type Script } from "../../sandbox";
import { tarGz } from "../../sandbox/make/tar";
import { adoptium } from "../../sandbox/public/adoptium";
import { putFile, startLauncher, type Launcher } from "../support";
import { installVanilla, isInstalled } from "../support/install";

const QUERIES = "https://api.adoptium.net/*";
const ARCHIVES = "https://github.com/adoptium/*";

const runtimes = (launcher: Launcher, ...path: string[]) => join(launcher.home.appDataDir, "runtime", ...path);

test("a runtime replaces a broken folder, keeps its links, and is reused", async () => {
  const launcher = await startLauncher();
  putFile(runtimes(launcher, "java21/java"), "not in a bin folder");
  putFile(runtimes(launcher, ".java21-staging/left-over"), "");
  putFile(runtimes(launcher, ".java21-backup/left-over"), "");
  const { javaPath } = await installVanilla(launcher, "1.21.1");

  expect(execFileSync("sh", ["-c", '"$0" -version 2>&1', javaPath], { encoding: "utf8" })).toContain('version "21.');
  expect(readFileSync(join(javaPath, "../../legal/java.xml/LICENSE"), "utf8")).toContain("Java runtime");
  expect(readdirSync(runtimes(launcher))).toEqual(["java21"]);
  expect(readdirSync(runtimes(launcher, "java21"))).toHaveLength(1);

  expect(await installVanilla(launcher, "1.21.4")).toMatchObject({ javaPath });
  expect(launcher.sandbox.requests(QUERIES).map(({ rawPath }) => rawPath)).toEqual([
    "/v3/assets/latest/21/hotspot?architecture=x64&image_type=jre&os=linux&vendor=eclipse",
  ]);
});

test("the player's own Java serves for Java 8 only", async () => {
  const launcher = await startLauncher({ settings: { javaPath: process.execPath } });
  expect(await installVanilla(launcher, "1.8.9")).toMatchObject({ javaPath: process.execPath });
  expect(launcher.sandbox.requests(QUERIES)).toEqual([]);
  expect((await installVanilla(launcher, "1.20.1")).javaPath).toContain(runtimes(launcher, "java17"));
});

test("an answer that cannot be trusted fetches nothing", async () => {
  const launcher = await startLauncher();
  const good = { link: "https://github.com/adoptium/17/a.tar.gz", checksum: "A".repeat(64), size: 1, name: "a.tar.gz" };
  const offer = (change: object) => ({ body: [{ binary: { package: { ...good, ...change } } }] });
  const cases: [Script, string][] = [
    [{ drop: true }, "Could not reach Adoptium for Java 17: "],
    [
      { handle: () => redirect("http://localhost/") },
      "Could not reach Adoptium for Java 17: an outside server redirected the request to this machine",
    ],
    [{ body: [] }, "Adoptium has no Java 17 runtime for this platform."],
    [offer({ size: "1" }), "Could not read Adoptium's Java 17 metadata: "],
    [offer({ checksum: "g".repeat(64) }), "Adoptium returned invalid Java runtime integrity metadata."],
    [offer({ name: "../a.tar.gz" }), "Adoptium returned an invalid Java runtime archive name."],
    [offer({ link: "a.tar.gz" }), "Adoptium returned an invalid Java download URL: "],
    [offer({ link: "http://localhost/a.tar.gz" }), "Adoptium returned an insecure Java download URL."],
  ];
  for (const [script, sentence] of cases) {
    launcher.sandbox.script(QUERIES, script);
    await expect(installVanilla(launcher, "1.20.1")).rejects.toThrow(sentence);
  }
  expect(launcher.sandbox.requests(ARCHIVES)).toEqual([]);
  expect(await isInstalled(launcher, "1.20.1")).toBe(false);
});

test("an archive that is altered, unsafe or without Java is not installed", async () => {
  const launcher = await startLauncher();
  const java = { name: "jre/bin/java", mode: 0o755 };
  const unsafe = "Java runtime archive contains an unsafe path.";
  const cases: [Buffer, string][] = [
    [tarGz([java, { name: "../evil" }]), unsafe],
    [tarGz([java, { name: "jre/out", linkTo: "../.." }, { name: "jre/out/evil" }]), unsafe],
    [tarGz([{ name: "jre/Bin/java" }]), "Java 17 downloaded, but its executable was not found."],
  ];
  for (const [archive, sentence] of cases) {
    launcher.sandbox.state(adoptium).archives.set("17", archive);
    await expect(installVanilla(launcher, "1.20.1")).rejects.toThrow(sentence);
    expect(readdirSync(runtimes(launcher))).toEqual([expect.stringMatching(/\.tar\.gz$/)]);
  }

  const archive = tarGz([java]);
  launcher.sandbox.state(adoptium).archives.set("17", archive);
  launcher.sandbox.script(ARCHIVES, { body: Buffer.alloc(archive.length) });
  await expect(installVanilla(launcher, "1.20.1")).rejects.toThrow(
    "Downloaded file failed its SHA-256 integrity check.",
  );
});

import { mkdirSync, readFileSync, statfsSync, symlinkSync, utimesSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { putFile, startLauncher, type Launcher } from "../support";
import { installVanilla } from "../support/install";

type Check = { id: string; status: string; detail: string };

const HEALTH = "/api/v1/health";

async function findings(launcher: Launcher) {
  const checks = await launcher.call<Check[]>("diagnostics_run");
  return Object.fromEntries(checks.map(({ id, status, detail }) => [id, `${status}: ${detail}`]));
}

test("the services are asked side by side, and every check has its place", async () => {
  const launcher = await startLauncher();
  const { sandbox, home } = launcher;
  await launcher.signInAsGuest();
  await installVanilla(launcher, "1.21.1");
  const instances = join(home.gameDir, "instances");
  for (const name of ["1.21.1-forge", "1.8.9", ".cache", "my profile"])
    mkdirSync(join(instances, name), { recursive: true });
  symlinkSync(join(instances, "1.8.9"), join(instances, "link"));

  sandbox.script("https://piston-meta.mojang.com/*", { until: sandbox.waitForRequest(HEALTH), status: 503 });
  sandbox.script("https://login.live.com/", { drop: true });
  sandbox.script(HEALTH, { status: 302, headers: { location: "http://127.0.0.1:1/" } });
  const found = await findings(launcher);
  const reachable = expect.stringMatching(/^(ok|warn): \d+ ms$/);
  const expected = {
    launcher: expect.stringMatching(/^ok: Orvel \S+ on linux \(\w+\)$/),
    gpu: expect.any(String),
    disk: expect.stringMatching(/ GB free on the game drive$/),
    java: "ok: Managed by the launcher",
    "net-mojang": "fail: HTTP 503",
    "net-assets": reachable,
    "net-microsoft": "fail: Could not reach the service",
    "net-services": reachable,
    "net-orvel": reachable,
    account: "ok: 1 local accounts",
    "game-1.21.1-forge": "ok: Base version files present",
    "game-1.8.9": "warn: Base version files missing",
  };
  expect(Object.entries(found).filter(([id]) => id !== "game-1.21.1")).toEqual(Object.entries(expected));
  expect(sandbox.requests(HEALTH)[0]?.headers.authorization).toBeUndefined();

  // Others write to the drive meanwhile.
  const { bavail, bsize } = statfsSync(home.gameDir);
  expect(Math.abs(parseFloat(found.disk?.split(": ")[1] ?? "") - (bavail * bsize) / 2 ** 30)).toBeLessThan(2);
});

test("settings that lead nowhere become lines, not failures", async () => {
  const launcher = await startLauncher({
    settings: { javaPath: "/", apiBase: "https://user:secret@api.orvel.example" },
  });
  expect(await findings(launcher)).toMatchObject({
    disk: expect.stringContaining("GB free"),
    java: "fail: Configured executable is missing",
    "net-orvel": "warn: No valid endpoint configured",
    account: "warn: 0 local accounts",
  });
});

test("the report holds the checks and the newest logs, and nothing personal", async () => {
  const launcher = await startLauncher();
  const { gameDir, env } = launcher.home;
  for (let age = 0; age < 9; age++) {
    const log = `first line\n${"filler\n".repeat(119)}${env.HOME}/mods --accessToken hunter2 for sam@example.org`;
    utimesSync(putFile(join(gameDir, `instances/1.${age}/logs/latest.log`), log), 1000 - age, 1000 - age);
  }
  const path = await launcher.call<string>("diagnostics_export");
  expect(path).toMatch(/\/Downloads\/orvel-diagnostics-[a-zA-Z0-9]{6}\.txt$/);
  expect(launcher.desktop("reveal")).toMatchObject([{ path }]);
  expect(await launcher.call("diagnostics_export")).not.toBe(path);

  const report = readFileSync(path, "utf8");
  expect(report).toMatch(/^Orvel diagnostics — [\d-]+T[\d:.]+\+00:00\n\n\[OK\] System \/ Launcher: Orvel /);
  expect(report.match(/(?<=^--- 1\.)\d/gm)?.join("")).toBe("01234567");
  expect(report).toContain("~/mods");
  for (const left of [env.HOME, "hunter2", "sam@example.org", "first line"]) expect(report).not.toContain(left);
});

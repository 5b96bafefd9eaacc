import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import type { Script } from "../../sandbox";
import { logPaste } from "../../sandbox/public";
import { putFile, startLauncher, type Launcher } from "../support";
import { installGame, launchGame } from "../support/game";

const UPLOAD = "POST https://api.mclo.gs/1/log";

async function published(launcher: Launcher, text: string) {
  const link = await launcher.call<string>("share_log", { text });
  return launcher.sandbox.state(logPaste).logs.get(link.replace("https://mclo.gs/", ""));
}

test("a log is redacted when it is shown and when it is shared", async () => {
  const launcher = await startLauncher();
  const log = `Loading ${launcher.home.env.HOME}/mods\n--accessToken abc & 100% é`;
  const redacted = "Loading ~/mods\n--token=<hidden> & 100% é";
  putFile(join(launcher.home.gameDir, "instances/1.21/logs/latest.log"), log);
  expect(await launcher.call("tail_log", { version: "1.21" })).toMatchObject({ text: redacted });
  expect(await published(launcher, log)).toBe(redacted);
  expect(await launcher.failure("share_log", { text: "[OrvelSwitch] key {}\n " })).toBe("The log is empty.");
  expect(launcher.sandbox.requests(UPLOAD)).toHaveLength(1);
});

test("a game that prints its own arguments and session gives neither away", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  const request = { version: "1.20.1", loader: "orvel" };
  await installGame(launcher, request);
  const game = await launchGame(launcher, request);
  const { ORVEL_TOKEN: session = "" } = game.report.env;
  // A guest's game gets "0"; others get a token of the sign-in service.
  const at = game.report.game.indexOf("--accessToken") + 1;
  const gameArguments = game.report.game.with(at, "m1n3cr4ft-t0k3n");
  expect(session).toMatch(/^orvel-[0-9a-f]+$/);

  await game.order(
    `log Launching target 'forgeclient' with arguments [${gameArguments.join(", ")}]`,
    `log Session ${session} was refused`,
    "exit 1",
  );
  const { log } = await game.exited();
  const { text } = await launcher.call<{ text: string }>("tail_log", { version: "1.20.1" });
  const report = readFileSync(await launcher.call<string>("diagnostics_export"), "utf8");
  for (const shown of [log, text, report, await published(launcher, log)]) {
    expect(shown).toContain("--accessToken, <hidden>, --userType");
    expect(shown).toContain("Session <token> was refused");
    expect(shown).not.toMatch(/m1n3cr4ft|orvel-[0-9a-f]{8}/);
  }
});

test("the size limit never parts a secret from the word that gives it away", async () => {
  const launcher = await startLauncher();
  const rest = "x".repeat(9_000_000 - "secret\n".length);
  const content = await published(launcher, `token=secret\n${rest}`);
  expect([content?.slice(0, 7), content?.length]).toEqual(["xxxxxxx", rest.length]);
});

test("a log that is one line longer than the limit is shared from the cut, between characters", async () => {
  const launcher = await startLauncher();
  // The cut falls inside the "é", whose two bytes are the third and fourth.
  const kept = "x".repeat(9_000_000 - 1);
  expect(await published(launcher, `abé${kept}`)).toBe(kept);
});

test("only a public link of the service is passed on", async () => {
  const launcher = await startLauncher();
  const invalidLink = "mclo.gs did not return a valid public link.";
  const cases: [Script, string][] = [
    [{ drop: true }, "Could not reach mclo.gs."],
    [{ status: 302, headers: { location: "https://mclo.gs/a" } }, "mclo.gs refused the upload (HTTP 302)."],
    [{ body: "<html>" }, "Invalid response from mclo.gs."],
    [{ cutAfter: 5 }, "Invalid response from mclo.gs."],
    [{ body: { success: "true", url: "https://mclo.gs/a" } }, invalidLink],
    [{ body: { success: true, url: "https://mclo.gs.evil.example/a" } }, invalidLink],
    [{ body: { success: true, url: "https://mclo.gs/a?next=b" } }, invalidLink],
  ];
  for (const [script, sentence] of cases) {
    const restore = launcher.sandbox.script(UPLOAD, script);
    expect(await launcher.failure("share_log", { text: "A crash" })).toBe(sentence);
    restore();
  }
});

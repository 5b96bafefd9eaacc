import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { publishWithXmlConsole } from "../../sandbox/public/mojang/logging";
import { startLauncher, waitFor } from "../support";
import { installGame, launchGame } from "../support/game";

const CLIENT = { version: "1.8.9", loader: "orvel" };
const TIME = String.raw`\[\d\d:\d\d:\d\d\]`;
const MINUTE = 60_000;

test("a game whose console is XML is read as its log file shows it, and the file keeps what it wrote", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  publishWithXmlConsole(launcher.sandbox, CLIENT.version);
  await installGame(launcher, CLIENT);
  const game = await launchGame(launcher, CLIENT);
  const { ORVEL_IPC_KEY: key, ORVEL_SWITCH_DIR: folder = "", ORVEL_ACCOUNTS } = game.report.env;
  const [{ id }] = JSON.parse(ORVEL_ACCOUNTS ?? "") as [{ id: string }];

  const nonce = "d".repeat(32);
  await game.order(`print [OrvelSwitch] ${key} ${JSON.stringify({ id, nonce })}`);
  await waitFor("the answer", () => existsSync(join(folder, `${nonce}.json`)));
  expect(JSON.parse(readFileSync(join(folder, `${nonce}.json`), "utf8"))).toMatchObject({ ok: true, name: "Robin" });

  launcher.send({ advance: 10 * MINUTE });
  await launcher.call("running_instances");
  const session = { ms: 9 * MINUTE, hits: 3, bestCombo: 1, maxCps: 2, blocks: 4, servers: [] };
  await game.order(
    "log Chat says ]]> and <b>",
    "fail The world went away",
    `print [OrvelSession] ${JSON.stringify(session)}`,
    "exit 1",
  );
  const exit = await game.exited();
  expect(exit.recap).toMatchObject({ session: { hits: 3 } });
  expect(exit.log).not.toContain("log4j:");
  expect(exit.log).toMatch(new RegExp(`^${TIME} \\[Render thread/INFO\\]: Chat says \\]\\]> and <b>$`, "m"));
  expect(exit.log).toMatch(
    new RegExp(
      `^${TIME} \\[Render thread/ERROR\\]: The world went away\\njava.lang.IllegalStateException: The world went away\\n\\tat `,
      "m",
    ),
  );

  const { text } = await launcher.call<{ text: string }>("tail_log", { version: CLIENT.version });
  const report = readFileSync(await launcher.call<string>("diagnostics_export"), "utf8");
  for (const shown of [text, report]) {
    expect(shown).toMatch(new RegExp(`^${TIME} \\[Render thread/INFO\\]: Setting user: Robin$`, "m"));
    expect(shown).not.toContain("log4j:");
  }
  expect(readFileSync(join(game.folder, "logs/tauri-stdout.log"), "utf8")).toContain(
    "<log4j:Message><![CDATA[Chat says ]]>]]&gt;<![CDATA[ and <b>]]></log4j:Message>",
  );
});

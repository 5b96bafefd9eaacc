import { mkdirSync } from "node:fs";
import { expect, test } from "vitest";
import { putFile, startLauncher } from "../support";

async function start() {
  const launcher = await startLauncher();
  const { home } = launcher;
  const folder = (name: string) => {
    mkdirSync(home.path(name), { recursive: true });
    return home.path(name);
  };
  /** Where the dialog that `command` opens starts, when the player answers it with `answer`. */
  const startOf = async (command: string, args: object = {}, answer: string | null = null) => {
    launcher.answerDialog(answer);
    await launcher.call(command, args).catch(() => undefined);
    return launcher.lines.findLast((line) => line.desktop)?.folder;
  };
  return { launcher, home, folder, startOf };
}

test("each dialog starts in the folder that suits what it asks for", async () => {
  const { home, folder, startOf } = await start();
  const downloads = folder("Downloads");
  const music = folder("Music");
  const cases: [string, object, string][] = [
    ["settings_import_file", {}, downloads],
    ["settings_export_file", {}, home.root],
    ["settings_pick_game_dir", {}, home.root],
    ["settings_pick_java", {}, home.root],
    ["pick_radio_files", {}, music],
    ["import_mrpack", { version: "1.20.1" }, downloads],
  ];
  for (const [command, args, folder] of cases)
    expect([command, await startOf(command, args)]).toEqual([command, folder]);
});

test("a dialog starts where the last file of its kind was chosen, also after a restart", async () => {
  const { launcher, home, folder, startOf } = await start();
  const downloads = folder("Downloads");
  const backups = folder("backups");
  await startOf("settings_export_file", {}, `${backups}/orvel-settings.json`);
  expect(await startOf("settings_import_file")).toBe(backups);
  expect(await startOf("settings_pick_java")).toBe(home.root);

  await launcher.restart();
  expect(await startOf("settings_import_file")).toBe(backups);

  putFile(`${home.appDataDir}/dialog-folders.json`, '{"settings": 7}');
  expect(await startOf("settings_import_file")).toBe(downloads);
  putFile(`${home.appDataDir}/dialog-folders.json`, { settings: home.path("gone") });
  expect(await startOf("settings_import_file")).toBe(downloads);
});

test("a chosen file that is gone by the time it is read is told in a sentence", async () => {
  const { launcher, home } = await start();
  await launcher.signInAsGuest();
  const cases: [string, object][] = [
    ["import_mrpack", { version: "1.20.1" }],
    ["settings_import_file", {}],
    ["upload_skin", { variant: "classic" }],
  ];
  for (const [command, args] of cases) {
    launcher.answerDialog(home.path("Downloads/gone.file"));
    expect([command, await launcher.failure(command, args)]).toEqual([
      command,
      "That file is no longer there. Choose it again.",
    ]);
  }
});

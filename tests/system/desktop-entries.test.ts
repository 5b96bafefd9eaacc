/** The desktop entries that the launcher writes, read by the desktop's own tools. */
import { chmodSync, existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { builtProgram, runProgram } from "../../sandbox/desktop/programs";
import { putFile, startLauncher, waitFor } from "../support";

// Quotes, "%", "$" and a backquote mean something to the desktop's Exec lines or to a shell.
const AWKWARD_FOLDER = `My "Games" 100% = %u $HOME \`x\` it's`;

test("every entry passes the checker and starts this copy, wherever it lies", async () => {
  const launcher = await startLauncher({
    // A version played before puts an action for it in the menu's entry.
    prepare: ({ home }) => putFile(`${home.appDataDir}/playtime.json`, { byVersion: { "1.8.9": 5 } }),
    install({ home }) {
      const program = putFile(home.path(AWKWARD_FOLDER, "orvel"), readFileSync(builtProgram("orvel-drive")));
      chmodSync(program, 0o755);
      return program;
    },
  });
  const { env } = launcher.rig;
  const { XDG_CONFIG_HOME, XDG_DATA_HOME } = launcher.home.env;
  // Made at start, for the jump list.
  const menuEntry = join(XDG_DATA_HOME, "applications/gg.orvel.launcher.desktop");
  expect(await launcher.call("set_open_at_login", { enabled: true })).toBe(true);
  const started = {
    [await launcher.call<string>("server_shortcut", { name: "Lobby", address: " lobby:25566 " })]:
      "orvel://join/lobby:25566",
    [await launcher.call<string>("launch_shortcut", { version: "1.8.9" })]: "orvel://play/1.8.9",
    [join(XDG_CONFIG_HOME, "autostart/gg.orvel.launcher.desktop")]: "--start-minimized",
    [menuEntry]: "",
  };
  await launcher.quit();

  for (const entry of Object.keys(started)) {
    await expect(runProgram(["desktop-file-validate", entry], env), entry).resolves.toBe("");
  }
  expect(readFileSync(menuEntry, "utf8")).toContain("Name=Play Minecraft 1.8.9\n");

  // The same path now holds a program that writes down how it was started. A new file, since the old one may still be
  // mapped by a process that is ending.
  const log = launcher.home.path("started");
  rmSync(launcher.home.path(AWKWARD_FOLDER, "orvel"));
  const program = putFile(launcher.home.path(AWKWARD_FOLDER, "orvel"), `#!/bin/sh\necho "$0 $*" >> '${log}'\n`);
  chmodSync(program, 0o755);
  for (const [entry, argument] of Object.entries(started)) {
    await runProgram(["gio", "launch", entry], { ...env, DBUS_SESSION_BUS_ADDRESS: "disabled:" });
    const line = `${program} ${argument}\n`;
    await waitFor(`the start by ${entry}`, () => existsSync(log) && readFileSync(log, "utf8").includes(line));
  }
});

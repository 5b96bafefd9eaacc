import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { orvel, type InstallResult, type LaunchResult } from "..";
import { deferred, fakeHost, testAccount, type FakeHost } from "../testing";

const USED_PIDS = [1, 2, 3, 4];
const BUSY = "Wait for the current maintenance task to finish.";

let host: FakeHost;

function record<T>(subscribe: (listener: (value: T) => void) => () => void): T[] {
  const values: T[] = [];
  subscribe((value) => values.push(value));
  return values;
}

const installs = () =>
  host.calls
    .filter(({ command }) => command.startsWith("install_"))
    .map(({ command, args }) => (args as { loader?: string }).loader ?? command);

/** Makes the next task wait in the middle of its download. */
async function holdDownload<T>(start: () => Promise<T>) {
  const download = deferred<InstallResult>();
  host.answer({ minecraft_version_installed: false, install_vanilla: () => download.promise });
  const task = start();
  await vi.waitFor(() => expect(installs()).toContain("install_vanilla"));
  return { download, task };
}

beforeEach(() => {
  host = fakeHost({
    accounts_list: [testAccount("steve")],
    orvel_client_versions: ["1.8.9"],
    forge_versions: [
      { minecraftVersion: "1.20.1", build: "47.2", installed: true, installedBuild: "47.1" },
      { minecraftVersion: "1.12.2", build: "14.1", installed: true, installedBuild: "14.1" },
    ],
    minecraft_version_installed: true,
    loader_profile_installed: true,
    install_vanilla: { downloaded: 100 },
    install_loader: { downloaded: 20 },
    install_orvel_client: { downloaded: 3 },
    ensure_game_stopped: undefined,
    bisect_status: null,
    shaders_auto_install: undefined,
    mods_list: [],
    launch_game: { pid: 1 },
    kill_game: undefined,
  }).serve("GET /api/v1/mods/policy", { blocked: ["XRay"] });
});

afterEach(async () => {
  // The bridge remembers games for the life of the page; a launch is what makes it forget their exits.
  USED_PIDS.forEach((pid) => host.emit("game:exit", { pid }));
  host.answer({ running_instances: [], minecraft_version_installed: true }).fail("launch_game", "Enough.");
  await expect(orvel.game.launch("1.12.2-forge", null, "steve")).rejects.toThrow("Enough.");
  vi.restoreAllMocks();
});

describe("preparing", () => {
  test.each([
    ["1.8.9", "orvel", ["install_vanilla", "legacy-fabric", "install_orvel_client"]],
    ["1.13.2", "legacy-fabric", ["install_vanilla", "legacy-fabric"]],
    ["1.14", "fabric", ["install_vanilla", "fabric"]],
    ["26.1", "fabric", ["install_vanilla", "fabric"]],
    ["1.12.2-forge", "forge", ["install_vanilla", "forge"]],
  ])("a fresh %s is installed and launched as %s", async (instanceId, loader, expected) => {
    host.answer({ minecraft_version_installed: false, loader_profile_installed: false });
    await orvel.game.launch(instanceId, "play.example");
    expect(installs()).toEqual(expected);
    expect(host.callsTo("launch_game")).toEqual([
      { instanceId, loader, version: instanceId.replace("-forge", ""), accountId: "steve", server: "play.example" },
    ]);
  });

  test.each([
    ["1.14", []],
    ["1.12.2-forge", []],
    ["1.20.1-forge", ["forge"]],
    ["1.8.9", ["install_orvel_client"]],
  ])("an installed %s only updates %j", async (id, expected) => {
    await orvel.versions.install(id);
    expect(installs()).toEqual(expected);
  });

  test.each(["1.8.9", "1.20.1-forge"])("%s switched to plain Minecraft needs no service and no loader", async (id) => {
    host.settings.vanillaVersions = [id];
    await orvel.game.launch(id);
    expect(host.callsTo("launch_game")).toMatchObject([{ instanceId: id, loader: "vanilla" }]);
    expect([...installs(), ...host.callsTo("orvel_client_versions")]).toEqual([]);
  });

  test("a version without a Forge build is refused", async () => {
    await expect(orvel.game.launch("1.21-forge")).rejects.toThrow("Forge is not available for Minecraft 1.21.");
  });

  test("a repair runs every installer and adds up their downloads", async () => {
    expect(await orvel.game.repair("1.8.9")).toEqual({ repaired: 123 });
  });
});

describe("tasks", () => {
  test("a refused task leaves the running one in charge", async () => {
    const { download, task } = await holdDownload(() => orvel.versions.install("1.14"));
    await expect(orvel.versions.install("1.15")).rejects.toThrow("already running");
    await expect(orvel.game.repair("1.14")).rejects.toThrow("wait for other installations");
    await expect(orvel.storage.clean()).rejects.toThrow("wait for other tasks");
    await expect(orvel.game.launch("1.14")).rejects.toThrow(BUSY);
    download.resolve({ downloaded: 1 });
    expect(await task).toEqual({ cancelled: false });
  });

  test("progress reaches only the waiting task and the taskbar", async () => {
    const [install, launch] = [record(orvel.versions.onProgress), record(orvel.game.onProgress)];
    const report = (completed: number, total: number) =>
      host.emit("installer:progress", { stage: "Downloading", completed, total, downloadedBytes: 9 });
    report(1, 2);
    const { download, task } = await holdDownload(() => orvel.versions.install("1.14"));
    report(0, 0);
    report(500, 1000);
    report(501, 1000);
    download.reject(new Error("Installation cancelled."));

    expect(await task).toEqual({ cancelled: true });
    expect(install.map(({ stage }) => stage).join()).toBe("Starting,Downloading,Downloading,Downloading,Cancelled");
    expect(install[2]).toEqual({ id: "1.14", stage: "Downloading", done: 500, total: 1000, bytes: 9 });
    expect(launch).toEqual([]);
    expect(host.callsTo("plugin:window|set_progress_bar").map(({ value }) => value)).toEqual([
      { status: "indeterminate" },
      { status: "normal", progress: 50 },
      { status: "none" },
    ]);
  });

  test("a failure that merely mentions cancelling is a failure", async () => {
    host.fail("install_orvel_client", "The server cancelled the transfer.");
    await expect(orvel.versions.install("1.8.9")).rejects.toThrow("The server cancelled");
  });
});

describe("launching", () => {
  test("is refused for a running profile, a fifth game, or without an account", async () => {
    host.answer({ accounts_list: [] });
    await expect(orvel.game.launch("1.14")).rejects.toThrow("Select an account");
    host.answer({ running_instances: [[1, "1.14"]] });
    await expect(orvel.game.launch("1.14")).rejects.toThrow("already running");
    host.answer({ running_instances: USED_PIDS.map((pid) => [pid, `1.${pid}`]) });
    await expect(orvel.game.launch("1.14")).rejects.toThrow("four games");
    expect(host.callsTo("minecraft_version_installed")).toEqual([]);
  });

  test("is refused for a profile that was found running while it was being prepared", async () => {
    const { download, task } = await holdDownload(() => orvel.game.launch("1.14"));
    host.answer({ running_instances: [[4, "1.14"]] });
    await orvel.game.running();
    download.resolve({ downloaded: 1 });
    await expect(task).rejects.toThrow("That Minecraft profile is already running. Choose another profile.");
    expect(host.callsTo("launch_game")).toEqual([]);
  });

  test("a game that exits before the answer is not left running", async () => {
    const states = record(orvel.game.onState);
    const answer = deferred<Partial<LaunchResult>>();
    host.answer({ launch_game: () => answer.promise });
    const launch = orvel.game.launch("1.14");
    await vi.waitFor(() => expect(host.callsTo("launch_game")).toHaveLength(1));
    host.emit("game:exit", { pid: 1, version: "1.14", code: 1, log: "Boom" });
    answer.resolve({ pid: 1 });
    await launch;
    expect(states.slice(-2)).toEqual([
      { running: false, count: 0, version: "1.14", code: 1, log: "Boom" },
      { running: false, count: 0 },
    ]);
  });

  test.each([
    [{ version: "1.14" }, 0],
    [{ version: "1.14", culprit: "Sodium" }, 1],
    [{ version: "1.15" }, 1],
  ])("during the bisection %j, shaders are installed %i times", async (bisect_status, times) => {
    host.answer({ bisect_status });
    await orvel.game.launch("1.14");
    expect(host.callsTo("shaders_auto_install")).toHaveLength(times);
  });

  test("blocked mods are turned off first, and a shader failure does not stop the game", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const turnedOff = record(orvel.mods.onBlockedOff);
    const mods_list = [
      { file: "x.jar", id: "xRAY", name: "X-Ray", enabled: true },
      { file: "old.jar.disabled", id: "xray", enabled: false },
      { file: "map.jar", id: "map", enabled: true },
    ];
    host.answer({ mods_list, mods_toggle: [] }).fail("shaders_auto_install", "Offline.");
    expect(await orvel.game.launch("1.8.9")).toBe(true);
    expect(host.callsTo("mods_toggle")).toEqual([{ version: "1.8.9", file: "x.jar", enabled: false }]);
    expect(turnedOff).toEqual([["X-Ray"]]);
  });

  test("stopping ends every game, also those from before the page loaded", async () => {
    await expect(orvel.game.kill()).rejects.toThrow("No Minecraft process is running.");
    await orvel.game.launch("1.14");
    host.answer({ running_instances: [[2, "1.15"]] });
    await orvel.game.kill();
    expect(host.callsTo("kill_game")).toEqual([{ pid: 1 }, { pid: 2 }]);
  });
});

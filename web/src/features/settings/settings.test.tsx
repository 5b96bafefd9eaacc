import { act, render, screen, waitFor, within } from "@testing-library/react";
import user from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import type { AppInfo, Settings } from "@/bridge";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { setLanguage } from "@/i18n";
import { MIB } from "@/lib";
import { appStore, notifyPreferences } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { SETTING_ROWS } from "./rowTexts";
import { SettingsPage } from "./SettingsPage";

const press = async (name: string) => user.click(await screen.findByRole("button", { name }));
const expectToasts = (...titles: string[]) =>
  waitFor(() => expect(shownToasts().map(([title]) => title)).toEqual(titles));

function hostWith(settings: Partial<Settings> = {}, info: Partial<AppInfo> = {}) {
  const host = fakeHost({
    app_info: { version: "2.4.0", ...info },
    desktop_hardware: { cpu: "Test CPU", ramGb: 8 },
  });
  host.settings = { memoryMb: 2048, width: 1280, height: 720, apiBase: "", ...settings };
  return host;
}

/** Shows the page and answers its card of that name. */
function open(card: string) {
  render(<SettingsPage />);
  return screen.findByRole("region", { name: card });
}

beforeEach(() => resetStores());

test("the search keeps matching rows, whole sections by their heading, and says when nothing is left", async () => {
  hostWith();
  const card = await open("Window");
  const shownSwitches = () =>
    within(card)
      .getAllByRole("switch")
      .map((toggle) => toggle.ariaLabel);
  const all = shownSwitches();
  const field = screen.getByPlaceholderText("Search settings");

  await user.type(field, " TRAY");
  expect(screen.getAllByRole("region")).toEqual([card]);
  expect(shownSwitches()).toEqual(["Keep Orvel in the tray"]);
  expect(screen.queryByRole("navigation")).toBeNull();

  await user.clear(field);
  await user.type(field, "window");
  expect(shownSwitches()).toEqual(all);

  await user.type(field, "zz");
  screen.getByText("Nothing matches “windowzz”. Try another word.");
});

test("the page shows every row of the list that the palette reads, each under its card and with its words", async () => {
  hostWith();
  await open("About");
  await screen.findByText("Check everything");
  const shown = screen.getAllByRole("region").flatMap((card) =>
    [...card.querySelectorAll<HTMLElement>("[data-row]")].map((row) => ({
      section: card.querySelector("h2")?.textContent,
      title: row.dataset.row,
      hint: row.querySelector(":scope > .grow > .row-hint")?.textContent ?? undefined,
    })),
  );
  const indexed = SETTING_ROWS.map(({ section, title }) => ({ section, title }));
  expect(shown.map(({ section, title }) => ({ section, title }))).toEqual(indexed);
  for (const { title, hint } of SETTING_ROWS.filter((row) => row.hint)) {
    expect([title, shown.find((row) => row.title === title)?.hint]).toEqual([title, hint]);
  }
});

test("a row asked for from elsewhere is shown, also when a search hid it", async () => {
  hostWith();
  Element.prototype.scrollIntoView = vi.fn();
  await open("Window");
  await user.type(screen.getByPlaceholderText("Search settings"), "memory");
  act(() => appStore.setState({ openSetting: "Keep Orvel in the tray" }));
  const row = await waitFor(() => {
    const found = document.querySelector<HTMLElement>(".is-found");
    expect(found).not.toBeNull();
    return found!;
  });
  expect(row.dataset.row).toBe("Keep Orvel in the tray");
  expect(row.hidden).toBe(false);
  expect(screen.getByPlaceholderText("Search settings")).toHaveProperty("value", "");
  expect(Element.prototype.scrollIntoView).toHaveBeenCalledWith({ block: "center" });
  expect(appStore.getState().openSetting).toBeNull();
});

test("preferences are saved as single patches, and the service address only when it is finished", async () => {
  const host = hostWith({ borderless: true });
  await open("Window");
  await user.click(await screen.findByText("Use 3 GB (best for this PC)"));
  await user.click(screen.getByLabelText("Start in fullscreen"));
  await user.clear(screen.getByLabelText("Width"));
  await user.type(screen.getByLabelText("Orvel API"), "https://a.example{Enter}");
  await user.tab();
  expect(host.callsTo("settings_set").map(({ patch }) => patch)).toEqual([
    { memoryMb: 3072 },
    { fullscreen: true, borderless: false },
    { width: 854 },
    { apiBase: "https://a.example" },
  ]);
});

const heardEvents: unknown[] = [];
for (const name of ["orvel:setup", "orvel:tour", "orvel:whats-new"]) {
  window.addEventListener(name, (event) => heardEvents.push([name, (event as CustomEvent).detail]));
}
const heard = (name: string, detail?: object) =>
  heardEvents.some((event) => JSON.stringify(event) === JSON.stringify([name, detail]));

const switchOf = (name: string | RegExp) => () => user.click(screen.getByRole("switch", { name }));
const choiceOf = (group: string, option: string) => () =>
  user.click(within(screen.getByRole("radiogroup", { name: group })).getByRole("radio", { name: option }));
const typeInto = (name: string) => () => user.type(screen.getByRole("textbox", { name }), "x");

describe("every control", () => {
  beforeEach(() => localStorage.clear());
  afterEach(() => setLanguage("auto"));

  test.each<[control: string, before: Partial<Settings>, act: () => Promise<unknown>, patch: Partial<Settings>]>([
    ["Graphics profile", {}, choiceOf("Graphics profile", "Balanced"), { graphicsProfile: "balanced" }],
    ["Java arguments", {}, typeInto("Java arguments"), { jvmArgs: "x" }],
    ["Pre-launch command", {}, typeInto("Pre-launch command"), { preLaunchCommand: "x" }],
    ["Post-exit command", {}, typeInto("Post-exit command"), { postExitCommand: "x" }],
    ["Height", {}, () => user.clear(screen.getByLabelText("Height")), { height: 480 }],
    ["Borderless window", { fullscreen: true }, switchOf("Borderless window"), { borderless: true, fullscreen: false }],
    ["Keep Orvel in the tray", {}, switchOf("Keep Orvel in the tray"), { closeToTray: false }],
    ["Choose an account on start", {}, switchOf("Choose an account on start"), { accountPicker: false }],
    ["Seasonal decorations", {}, switchOf("Seasonal decorations"), { seasonal: false }],
    ["When the game starts", {}, choiceOf("When the game starts", "Hide"), { afterLaunch: "close" }],
    ["Free memory while you play", {}, switchOf("Free memory while you play"), { freeWhilePlaying: false }],
    ["Save battery on laptops", {}, switchOf("Save battery on laptops"), { batterySaver: false }],
    ["Java: Automatic", { javaPath: "/opt/jdk/bin/java" }, () => press("Automatic"), { javaPath: "" }],
    ["Java: Choose", {}, () => press("Choose…"), { javaPath: "/opt/jdk/bin/java" }],
    [
      "Download speed",
      {},
      () => user.selectOptions(screen.getByLabelText("Download speed"), "25 Mbps"),
      { downloadLimitMbps: 25 },
    ],
    ["Game folder", {}, () => press("Change…"), { gameDir: "/games" }],
    ["Send crash reports", {}, switchOf("Send crash reports automatically"), { autoCrashReports: false }],
    ["Show activity on Discord", {}, switchOf("Show activity on Discord"), { discordPresence: false }],
    ["Hide it when away", {}, switchOf(/^Hide it when you/), { discordHideIdle: false }],
    ["Hide private info", {}, switchOf("Hide private info"), { streamerMode: true }],
  ])("%s saves its setting through the settings writer", async (_, before, act, patch) => {
    const host = hostWith(before).answer({
      settings_pick_java: { path: "/opt/jdk/bin/java", version: "21.0.4" },
      settings_pick_game_dir: "/games",
    });
    await open("About");
    await act();
    await waitFor(() => expect(host.callsTo("settings_set").map((call) => call.patch)).toEqual([patch]));
    expect(host.settings).toMatchObject(patch);
  });

  test.each<[control: string, act: () => Promise<unknown>, effect: (host: FakeHost) => unknown]>([
    ["Start when I sign in", switchOf("Start when I sign in"), (host) => host.callsTo("set_open_at_login")[0]?.enabled],
    ["Language", choiceOf("Language", "Deutsch"), () => document.documentElement.lang === "de"],
    [
      "Launcher size",
      choiceOf("Launcher size", "110%"),
      (host) => host.callsTo("plugin:window|set_zoom")[0]?.value === 1.1,
    ],
    [
      "Reduce animations",
      switchOf("Reduce animations"),
      () => document.documentElement.classList.contains("reduce-motion"),
    ],
    ["Desktop notifications", switchOf("Desktop notifications"), () => !notifyPreferences.desktop.get()],
    ["Alerts in game", switchOf("While playing, alerts show in game"), () => !notifyPreferences.inGameOnly.get()],
    ["A kind of notification", () => press("✓ Announcements"), () => !notifyPreferences.kinds.get().news],
    ["Run setup again", () => press("Run setup again"), () => heard("orvel:setup", { step: 0 })],
    ["Show the tour", () => press("Show the tour"), () => heard("orvel:tour")],
    ["See what's new", () => press("See what's new"), () => heard("orvel:whats-new")],
  ])("%s has its effect outside the settings document", async (_, act, effect) => {
    const host = hostWith().answer({
      get_open_at_login: false,
      set_open_at_login: true,
      "plugin:window|set_zoom": undefined,
    });
    await open("About");
    await act();
    await waitFor(() => expect(effect(host)).toBeTruthy());
  });
});

test("an import shows what the launcher took, and a cancelled one changes nothing", async () => {
  const host = hostWith({ preLaunchCommand: "" });
  // What the player agreed to take, as the launcher stored it after its question.
  host.answer({ settings_import_file: { ...host.settings, memoryMb: 4096, preLaunchCommand: "backup.sh" } });
  await open("Advanced");
  const command = () => (screen.getByRole("textbox", { name: "Pre-launch command" }) as HTMLInputElement).value;

  await press("Import");
  await expectToasts("Settings imported");
  expect(command()).toBe("backup.sh");

  host.answer({ settings_import_file: null });
  await press("Import");
  await waitFor(() => expect(host.callsTo("settings_import_file")).toHaveLength(2));
  expect(shownToasts()).toHaveLength(1);
  expect(command()).toBe("backup.sh");
  expect(host.callsTo("settings_set")).toEqual([]);
});

test("a device that could not be signed out is not reported as signed out", async () => {
  const at = new Date().toISOString();
  const phone = { id: "b", kind: "web", label: "Firefox on Android", current: false, createdAt: at, lastUsedAt: at };
  hostWith()
    .serve("GET /api/v1/auth/sessions", { sessions: [{ ...phone, id: "a", current: true }, phone] })
    .serve("DELETE /api/v1/auth/sessions/b", { message: "Try again later." }, 503);
  await open("Devices");
  await user.click(await screen.findByText("Sign out"));
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't sign out", "Try again later."]]));
  expect(screen.queryByText("Sign out everywhere else")).toBeNull();
});

test("paused updates are not called up to date, the updater's error is shown, and beta updates are checked for", async () => {
  const host = hostWith({ updatesPaused: true });
  host.answer({
    update_check: { state: "idle" },
    update_resume() {
      host.settings.updatesPaused = false;
      return { state: "idle" };
    },
  });
  await open("Advanced");
  await press("Check now");
  await press("Resume updates");
  await expectToasts("Updates are paused", "Updates are back on");
  await press("Check now");
  await expectToasts("Updates are paused", "Updates are back on", "You're up to date");

  act(() => host.emit("orvel-updater-state", { state: "error", message: "The feed is unreachable." }));
  await screen.findByText("The feed is unreachable.");

  await user.click(screen.getByRole("switch", { name: "Get beta updates" }));
  await waitFor(() => expect(host.callsTo("update_check")).toHaveLength(2));
  expect(host.callsTo("settings_set").at(-1)).toEqual({ patch: { betaUpdates: true } });
});

test("three earlier versions are offered, and again after a failed switch", async () => {
  const releases = ["2.4.0", "2.3.0", "2.2.0", "2.1.0", "2.0.0"].map((version) => ({
    version,
    size: MIB,
    publishedAt: "2025-03-01",
  }));
  hostWith().answer({ update_history: releases }).fail("update_rollback", "The download is damaged.");
  const card = within(await open("Game files & versions"));
  await user.click(await card.findByText("Install 2.1.0"));
  await expectToasts("Couldn't switch version");
  expect(card.getAllByText(/^Install \d/).map((button) => button.textContent)).toEqual([
    "Install 2.3.0",
    "Install 2.2.0",
    "Install 2.1.0",
  ]);
});

test("a launcher that the system's package manager updates offers no check, no beta and no earlier version", async () => {
  hostWith({}, { updatedBySystem: true }).answer({
    update_history: [{ version: "2.3.0", size: MIB, publishedAt: "" }],
  });
  const advanced = within(await open("Advanced"));
  await advanced.findByText("You're on 2.4.0. Your system's package manager brings new versions of the launcher.");
  expect(advanced.queryByRole("button", { name: "Check now" })).toBeNull();
  expect(advanced.queryByRole("switch", { name: "Get beta updates" })).toBeNull();
  const files = within(screen.getByRole("region", { name: "Game files & versions" }));
  expect(files.queryByText("Go back to an earlier version")).toBeNull();
  expect(files.queryByText("Install 2.3.0")).toBeNull();
});

test("the storage report is taken again after a clean-up, even one that frees nothing", async () => {
  const report = { total: 5 * MIB, groups: [], versions: [], cleanable: 2 * MIB };
  const host = hostWith().answer({ storage_report: report, storage_clean: 0 });
  await open("Storage");
  await press("Check");
  await screen.findByText("5 MB in total");
  host.answer({ storage_report: { ...report, cleanable: 0 } });
  await press("Clean up");
  await screen.findByText("No old logs to clean");
  await expectToasts("Nothing to clean");
});

test("the log's filter keeps warnings and stack frames", async () => {
  const problems = [
    "[main/WARN]: Slow",
    "\tat net.minecraft.Main$1.<init>(Main.java:4)",
    "\tat java.base/java.lang.Thread.run(Thread.java)",
  ];
  const text = ["[main/INFO]: Spawned at home (0, 64)", ...problems].join("\n");
  hostWith().answer({ log_versions: [{ version: "1.21", at: 1 }], tail_log: { text } });
  await open("Java & files");
  await press("View live");
  const log = await screen.findByText(/Spawned at/);
  await user.click(screen.getByLabelText("Only warnings and errors"));
  expect(log.textContent).toBe(problems.join("\n"));
});

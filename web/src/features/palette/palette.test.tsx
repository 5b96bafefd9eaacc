import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { contributeFeaturesToPalette } from "@/app/palette";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { setLanguage } from "@/i18n";
import type { ModEntry } from "@/bridge";
import { friendsStore } from "@/features/friends";
import { testFriend } from "@/features/friends/testing";
import { SETTING_ROWS } from "@/features/settings";
import type { Cosmetic, ListedServer } from "@/service";
import { appStore, trackGamePhase, type GamePhase, type PaletteFacts } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { CommandPalette, ShortcutsSheet } from ".";
import { paletteEntries } from "./entries";
import { matchEntries } from "./match";

function cosmetic(id: string, fields: Partial<Cosmetic> = {}): Cosmetic {
  return {
    id,
    name: id,
    category: "hat",
    rarity: "rare",
    price: 1200,
    owned: false,
    purchasable: true,
    ...fields,
  } as Cosmetic;
}

const HYPIXEL: ListedServer = {
  id: "hyp",
  name: "Hypixel",
  address: "mc.hypixel.example",
  region: "eu",
  tags: ["bedwars", "skywars"],
  description: "",
};

const SODIUM = { file: "sodium.jar", id: "sodium", name: "Sodium", version: "0.5.8", icon: null } as ModEntry;
const ADA = testFriend("Ada");

function facts(fields: Partial<PaletteFacts> = {}): PaletteFacts {
  return {
    catalog: [],
    servers: [HYPIXEL],
    game: { phase: "idle" },
    version: "1.8.9",
    mods: [SODIUM],
    ...fields,
  };
}

const labelsFor = (query: string, given = facts()) => matchEntries(paletteEntries(given), query).map((e) => e.label);

contributeFeaturesToPalette();

describe("matching", () => {
  beforeEach(() => friendsStore.setState({ friends: [ADA] }));

  test("an empty query lists the actions and the pages, with the play action first", () => {
    const labels = labelsFor("  ");
    expect(labels[0]).toBe("Play 1.8.9");
    expect(labels).toContain("Switch to 1.7.10");
    expect(labels).toContain("Support");
    expect(labels).not.toContain("Play on Hypixel");
  });

  test("with a game running the first action closes it, and the switch goes the other way", () => {
    const labels = labelsFor("", facts({ game: { phase: "running", count: 1 }, version: "1.7.10" }));
    expect(labels.slice(0, 2)).toEqual(["Close the game", "Switch to 1.8.9"]);
    expect(labels).not.toContain("Play 1.7.10");
  });

  test.each([
    ["set", "Settings"],
    ["bug", "Support"],
    ["bedwars", "Play on Hypixel"],
    ["hypixel.example", "Play on Hypixel"],
    ["tray", "Keep Orvel in the tray"],
    ["alt-tab", "Borderless window"],
    ["ada", "Ada"],
    ["sodi", "Sodium"],
    ["sodium.jar", "Sodium"],
  ])("%j finds %j first", (query, label) => expect(labelsFor(query)[0]).toBe(label));

  test("a label's prefix ranks above a word's prefix, and that above anywhere", () => {
    const labels = labelsFor("s", facts({ servers: [] }));
    // Within the actions: "Switch to ..." starts with "s", a word of "Keyboard shortcuts" does, "Open game logs" has one.
    expect(labels.indexOf("Switch to 1.7.10")).toBeLessThan(labels.indexOf("Keyboard shortcuts"));
    expect(labels.indexOf("Keyboard shortcuts")).toBeLessThan(labels.indexOf("Open game logs"));
  });

  test.each(["set", "s", "o"])("%j lists each group in one run, under one heading", (query) => {
    const groups = matchEntries(paletteEntries(facts()), query).map(({ group }) => group);
    const runs = groups.filter((group, index) => group !== groups[index - 1]);
    expect(runs).toEqual([...new Set(groups)]);
  });

  test("a Settings row matches as the Settings search matches it, by its words or its card's heading", () => {
    const rows = (query: string) =>
      matchEntries(paletteEntries(facts()), query)
        .filter(({ group }) => group === "Settings")
        .map(({ label }) => label);
    expect(rows("java & files")).toEqual(
      SETTING_ROWS.filter((row) => row.section === "Java & files").map((row) => row.title),
    );
    expect(rows("clock")).toEqual(["Keep Orvel in the tray"]);
    expect(rows("traybattery")).toEqual([]);
  });

  const capes = (count: number) =>
    Array.from({ length: count }, (_, index) => cosmetic(`cape-${index}`, { category: "cape" }));

  test("capes lists every cape and the Store, and no more than 40 entries", () => {
    const labels = labelsFor("capes", facts({ catalog: [cosmetic("top-hat"), ...capes(3)] }));
    expect(labels).toEqual(["cape-0", "cape-1", "cape-2", "Store"]);
    expect(labelsFor("capes", facts({ catalog: capes(60) }))).toHaveLength(40);
  });

  test("a cosmetic says whether it is owned, its price, or that it can't be bought", () => {
    const catalog = [
      cosmetic("halo", { owned: true }),
      cosmetic("wings", { price: 12500 }),
      cosmetic("founder", { purchasable: false }),
    ];
    const hints = matchEntries(paletteEntries(facts({ catalog })), "rare").map(({ hint }) => hint);
    expect(hints).toEqual(["Owned", "12,500 coins", "Exclusive"]);
  });
});

describe("the palette", () => {
  let host: FakeHost;
  let stopTracking: () => void;

  beforeEach(() => {
    localStorage.clear();
    Element.prototype.scrollIntoView = vi.fn();
    resetStores({ bootstrap: { servers: [HYPIXEL] }, catalog: [cosmetic("halo", { owned: true })] });
    host = fakeHost({ minecraft_version_installed: true, bisect_status: null });
    stopTracking = trackGamePhase();
    render(
      <>
        <CommandPalette />
        <ShortcutsSheet />
      </>,
    );
  });

  afterEach(async () => {
    stopTracking();
    await act(() => setLanguage("en"));
  });

  const openPalette = () => fireEvent.keyDown(window, { key: "k", ctrlKey: true });
  const search = () => within(screen.getByRole("dialog")).getByRole<HTMLInputElement>("textbox");
  const type = (text: string) => fireEvent.change(search(), { target: { value: text } });
  const selected = () => screen.getByRole("option", { selected: true }).textContent;

  test("Ctrl K opens it afresh each time, and the arrows and Enter run the chosen row", () => {
    openPalette();
    type("cosm");
    openPalette();
    expect(screen.queryByRole("dialog")).toBeNull();
    openPalette();
    expect(search()).toHaveProperty("value", "");
    expect(document.activeElement).toBe(search());

    type("halo");
    expect(selected()).toContain("halo");
    fireEvent.keyDown(search(), { key: "ArrowUp" });
    fireEvent.keyDown(search(), { key: "Enter" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(appStore.getState()).toMatchObject({ route: "locker", openCosmetic: "halo" });
  });

  test("the list says when nothing matches, and the pointer picks a row", () => {
    openPalette();
    type("zzz");
    expect(screen.getByRole("dialog").textContent).toContain("No matches for “zzz”");
    type("serv");
    const servers = screen.getByText("Servers").closest("[role='option']")!;
    fireEvent.mouseMove(servers);
    expect(selected()).toContain("Servers");
    fireEvent.click(servers);
    expect(appStore.getState().route).toBe("servers");
  });

  test("a refused launch leaves the running game as it is", async () => {
    host.answer({ running_instances: [[1, "1.8.9"]] });
    stopTracking();
    stopTracking = trackGamePhase();
    await vi.waitFor(() => expect(appStore.getState().game.phase).toBe("running"));
    openPalette();
    type("bedwars");
    await act(async () => fireEvent.keyDown(search(), { key: "Enter" }));
    await vi.waitFor(() => expect(shownToasts()[0]?.[0]).toBe("Couldn't start the game"));
    expect(host.callsTo("launch_game")).toEqual([]);
    expect(appStore.getState().game).toEqual<GamePhase>({ phase: "running", count: 1 });
  });

  test("a version without logs says to play it first", async () => {
    host.fail("open_game_logs", "There are no logs.");
    openPalette();
    type("logs");
    fireEvent.keyDown(search(), { key: "Enter" });
    await vi.waitFor(() => expect(shownToasts()).toEqual([["No logs yet", "Play 1.8.9 once first."]]));
  });

  test("in German, the player finds a page and a Settings row by the words on screen", async () => {
    await act(() => setLanguage("de"));
    openPalette();
    type("einstell");
    await vi.waitFor(() => expect(selected()).toContain("Einstellungen"));
    type("infobereich");
    await vi.waitFor(() => expect(selected()).toContain("Orvel im Infobereich behalten"));
  });

  test("a Settings row, a mod of the selected profile and a friend open where they live", async () => {
    host.answer({ mods_list: [SODIUM] });
    act(() => friendsStore.setState({ friends: [ADA] }));
    const runFirst = async (query: string) => {
      openPalette();
      for (let end = 1; end <= query.length; end++) type(query.slice(0, end));
      await vi.waitFor(() => expect(selected()).toContain(query.slice(0, 3)));
      fireEvent.keyDown(search(), { key: "Enter" });
    };

    await runFirst("Sodium");
    expect(appStore.getState()).toMatchObject({ route: "mods", openMod: { version: "1.8.9", file: "sodium.jar" } });
    expect(host.callsTo("mods_list")).toEqual([{ version: "1.8.9" }]);
    await runFirst("tray");
    expect(appStore.getState()).toMatchObject({ route: "settings", openSetting: "Keep Orvel in the tray" });
    await runFirst("Ada");
    expect(appStore.getState().route).toBe("friends");
    expect(friendsStore.getState().reading).toBe(ADA.uuid);
  });

  test("? opens the shortcuts sheet, but not while typing in the search field", () => {
    openPalette();
    fireEvent.keyDown(search(), { key: "?" });
    expect(screen.queryByRole("dialog", { name: "Keyboard shortcuts" })).toBeNull();
    fireEvent.keyDown(search(), { key: "Escape" });
    fireEvent.keyDown(document.body, { key: "?" });
    const sheet = screen.getByRole("dialog", { name: "Keyboard shortcuts" });
    within(sheet).getByText("Game: versions, mods and screenshots");
    fireEvent.keyDown(document.body, { key: "?" });
    expect(screen.queryByRole("dialog", { name: "Keyboard shortcuts" })).toBeNull();
  });
});

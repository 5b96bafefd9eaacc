import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import type { ModEntry, ModSearchItem, ModSearchPage } from "@/bridge";
import { playableHost } from "@/bridge/gameTesting";
import { deferred, type FakeHost } from "@/bridge/testing";
import { named } from "@/i18n";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { gameProfileOf } from "./gameProfile";
import { ModsPage } from "./ModsPage";
import { ProfilePicker } from "./ProfilePicker";
import { reportAdded } from "./reports";

const press = async (name: string | RegExp, role = "button") => user.click(await screen.findByRole(role, { name }));
const expectToasts = (...toasts: unknown[]) => waitFor(() => expect(shownToasts()).toEqual(toasts));

function mod(id: string, fields: Partial<ModEntry> = {}): ModEntry {
  const blank = { version: "", description: "", authors: [], icon: null, project: null };
  return { ...blank, id, name: id, file: `${id}.jar`, enabled: true, size: 1, ...fields };
}

function hit(project: string) {
  return { project, slug: project, title: project, categories: [] as string[], downloads: 1 } as ModSearchItem;
}

function openPage(answers: Parameters<FakeHost["answer"]>[0]) {
  const host = playableHost()
    .answer({ mods_signature: "", mods_profiles: {}, mods_updates: [], ...answers })
    .serve("GET /api/v1/mods/policy", { blocked: ["xray"], approved: ["legacy-fabric-api"] });
  render(<ModsPage />);
  return host;
}

beforeEach(() => resetStores());

test("rows carry the policy's word, and a blocked mod stays off", async () => {
  const mods = [mod("legacy-fabric-keys"), mod("XRay", { file: "XRay.jar.disabled", enabled: false })];
  const host = openPage({ mods_list: mods });
  await within(await screen.findByRole("group", { name: named("legacy-fabric-keys") })).findByText("Approved");
  await press("XRay", "switch");
  await expectToasts(["Something went wrong", "XRay isn't allowed on Orvel, so it stays off."]);
  expect(host.callsTo("mods_toggle")).toEqual([]);
});

test("two copies are pointed out, and a modpack is active whatever its order", async () => {
  openPage({
    mods_list: [mod("zoom"), mod("zoom", { name: "Zoom 2", file: "b.jar" }), mod("off", { enabled: false })],
    mods_profiles: { Part: ["zoom.jar"], Both: ["b.jar", "zoom.jar"] },
  });
  await screen.findByText("Two copies of zoom are on. Turn one off or the game may not start.");
  await screen.findByRole("button", { name: "Modpack Both" });
});

test.each([
  [`Only ${named("core")}`, ["core.jar"], []],
  ["Turn them all off", ["core.jar", "map.jar"], [["2 mods turned off", "core and the mods that need it."]]],
])("the dependents question answered with %s", async (choice, files, toasts) => {
  const mods = [mod("core"), mod("map")];
  const host = openPage({ mods_list: mods, mods_toggle: mods, mods_dependents: [{ file: "map.jar", name: "map" }] });
  await press("core", "switch");
  await press(choice);
  await waitFor(() => expect(host.callsTo("mods_toggle").map(({ file }) => file)).toEqual(files));
  await expectToasts(...toasts);
});

test("a mod that is off is updated too, and loses its badge", async () => {
  const icon = "asset://localhost/mod-icon/10-20/%2Fmods%2Fzoom.jar.disabled";
  const mods = [mod("zoom", { file: "zoom.jar.disabled", enabled: false, project: "P1", icon })];
  const host = openPage({
    mods_list: mods,
    mods_updates: [{ file: "zoom.jar", project: "P1" }],
    mods_install: { installed: ["zoom", "core"], mods },
  });
  await press("Update");
  await expectToasts(["zoom installed", "Also added what it needs: core."]);
  expect(screen.queryByRole("button", { name: "Update" })).toBeNull();
  // The old jar's address would outlive it in the mods file.
  expect(host.callsTo("mods_install")).toEqual([{ version: expect.any(String), project: "P1", icon: null }]);
});

test("a drop goes to the resource packs only while their tab is open", async () => {
  const host = openPage({
    mods_add_files: { added: [], rejected: ["a.zip"], blocked: [], doubtful: [], misnamed: [], mods: [] },
    packs_list: [],
    packs_add_files: { added: ["a.ZIP"], rejected: [], packs: [] },
  });
  const drop = () => fireEvent.drop(window, { dataTransfer: { types: ["Files"], files: [new File(["x"], "a.zip")] } });
  drop();
  await expectToasts(["Some files were skipped", "a.zip isn't a Fabric mod."]);
  await press("Resource packs", "tab");
  drop();
  await waitFor(() => expect(shownToasts().at(-1)?.[0]).toBe("a added"));
  expect(host.callsTo("mods_add_files")).toHaveLength(1);
});

test("a dropped mod that is not allowed, cannot be checked or is misnamed is told apart from a file that is no mod", async () => {
  const rejected = ["notes.jar", "xray.jar", "twice.jar", "Sodium#fix.jar"];
  const answer = { blocked: ["xray.jar"], doubtful: ["twice.jar"], misnamed: ["Sodium#fix.jar"] };
  openPage({ mods_add_files: { added: [], rejected, ...answer, mods: [] } });
  fireEvent.drop(window, { dataTransfer: { types: ["Files"], files: rejected.map((name) => new File(["x"], name)) } });
  await expectToasts(
    ["Some files were skipped", "notes.jar isn't a Fabric mod."],
    ["Some files were skipped", "Excluded xray.jar (not allowed on Orvel)."],
    ["Some files were skipped", "Excluded twice.jar: Orvel can't check which mods it holds."],
    [
      "Some files were skipped",
      "Sodium#fix.jar wasn't added: a mod's file name can only have letters, digits, spaces and ! & ' ( ) + , - . [ ] _. Rename it and try again.",
    ],
  );
});

test("an overtaken search is dropped, and further pages keep the order and repeat nothing", async () => {
  const overtaken = deferred<ModSearchPage>();
  const host = openPage({
    mods_browse: ({ query, offset }) =>
      query ? { total: 3, hits: offset ? [hit("one"), hit("two")] : [hit("one")] } : overtaken.promise,
  });
  await press("Browse", "tab");
  await waitFor(() => expect(host.callsTo("mods_browse")).toHaveLength(1));
  await user.type(screen.getByRole("textbox"), "o");
  await press("Show more");
  await screen.findByRole("heading", { name: "two" });
  await act(async () => overtaken.resolve({ total: 1, hits: [hit("stale")] }));

  expect(screen.getAllByRole("heading", { level: 3 }).map((title) => title.textContent)).toEqual(["one", "two"]);
  expect(host.callsTo("mods_browse").map(({ sort, offset }) => [sort, offset])).toEqual([
    ["downloads", 0],
    ["relevance", 0],
    ["relevance", 1],
  ]);
});

test("an official modpack skips what has no build, and is applied under its stored name", async () => {
  const host = openPage({
    mods_install: ({ project }) => (project === "zoom" ? { files: ["zoom.jar"] } : Promise.reject(new Error("None"))),
    mods_set_profile: ({ name, files }) => ({ [name]: files }),
    mods_apply_profile: [mod("zoom")],
  });
  const pack = { id: "a", description: "", accent: "red", mods: ["legacy-fabric-mod-shelf", "zoom"] };
  const packs = [
    { ...pack, name: "Everything for a player and more" },
    { ...pack, id: "b", name: "Modern", loader: "fabric" },
  ];
  host.serve("GET /api/v1/mods/packs", { packs });
  await press("Modpacks", "tab");
  await press("Install");

  const name = "Everything for a player";
  await expectToasts([`${name} installed`, "Skipped what isn't built for 1.8.9: Mod Shelf."]);
  expect(host.callsTo("mods_apply_profile")).toEqual([{ version: "1.8.9", name }]);
  await screen.findByRole("button", { name: "Reinstall" });
  expect(screen.queryByText("Modern")).toBeNull();
});

test.each([
  [
    "Export as a Modrinth modpack",
    "export_mrpack",
    "Couldn't export it",
    "Install this profile's mod loader before exporting a Modrinth pack.",
  ],
  ["Import a Modrinth modpack", "import_mrpack", "Couldn't import it", "This pack needs a different mod loader."],
] as const)("%s says what failed", async (item, command, title, sentence) => {
  const host = openPage({ mods_list: [mod("zoom")] });
  host.fail(command, sentence);
  await press("More");
  await press(item);
  await expectToasts([title, sentence]);
});

test.each([
  [[], ["Golden Age Modpack imported", "14 files downloaded, 2 extra files."]],
  [
    ["!mixinbooter-10.6.jar"],
    [
      "1 mod left out: !mixinbooter-10.6.jar",
      "Golden Age Modpack may not start without it. 14 files downloaded, 2 extra files.",
    ],
  ],
  [
    ["a.jar", "b.jar", "c.jar", "d.jar"],
    [
      "4 mods left out: a.jar, b.jar, c.jar, …",
      "Golden Age Modpack may not start without them. 14 files downloaded, 2 extra files.",
    ],
  ],
  [
    ["meadow.zip", "a.jar"],
    [
      "2 files left out: meadow.zip, a.jar",
      "Golden Age Modpack may not start without them. 14 files downloaded, 2 extra files.",
    ],
  ],
])("a pack import that left out %o says so", async (leftOut, toast) => {
  const result = { name: "Golden Age Modpack", files: 14, overrides: 2, skipped: 0, removed: [], leftOut, mods: [] };
  openPage({ mods_list: [mod("zoom")], import_mrpack: result });
  await press("More");
  await press("Import a Modrinth modpack");
  await expectToasts(toast);
});

test("a mod asked for from elsewhere opens its profile's installed list, scrolled to it, past a filter", async () => {
  Element.prototype.scrollIntoView = vi.fn();
  const many = Array.from({ length: 300 }, (_, index) => mod(`mod-${index}`));
  const host = openPage({ mods_list: ({ version }) => (version === "1.20.1" ? many : [mod("other")]) });
  await press("Browse", "tab");
  act(() => appStore.setState({ openMod: { version: "1.20.1", file: "mod-250.jar.disabled" } }));
  const row = await screen.findByRole("group", { name: named("mod-250") });
  await waitFor(() => expect(row.classList).toContain("is-found"));
  expect(host.callsTo("mods_list").at(-1)).toEqual({ version: "1.20.1" });
  expect(vi.mocked(Element.prototype.scrollIntoView).mock.contexts).toEqual([row]);
  expect(appStore.getState().openMod).toBeNull();

  await user.type(screen.getByPlaceholderText("Filter your mods"), "mod-1");
  act(() => appStore.setState({ openMod: { version: "1.20.1", file: "mod-250.jar" } }));
  await waitFor(() => expect(screen.getByPlaceholderText("Filter your mods")).toHaveProperty("value", ""));
  await waitFor(() => expect(vi.mocked(Element.prototype.scrollIntoView).mock.contexts).toHaveLength(2));
});

test.each([
  [["a.jar"], ["a.jar added", "It loads the next time you start 1.8.9."]],
  [
    ["a.jar", "b.jar"],
    ["2 mods added", "They load the next time you start 1.8.9."],
  ],
])("adding %j says what loads", (added, shown) => {
  reportAdded({ added, rejected: [], blocked: [], doubtful: [], misnamed: [], mods: [] }, gameProfileOf("1.8.9"));
  expect(shownToasts()).toEqual([shown]);
});

test("before the catalogue answers, the picker's one option still says what the profile is", () => {
  render(<ProfilePicker profile={gameProfileOf("1.8.9")} onChange={() => {}} />);
  expect(screen.getByRole("option").textContent).toBe("1.8.9 · Orvel");
});

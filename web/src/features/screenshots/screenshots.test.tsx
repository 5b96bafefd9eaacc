import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, expect, onTestFinished, test, vi } from "vitest";
import { assetUrl } from "@/bridge";
import { deferred, fakeHost } from "@/bridge/testing";
import { localStore, MIB } from "@/lib";
import { resetStores, shownToasts } from "@/state/testing";
import { ScreenshotsPage } from "./ScreenshotsPage";

const LINKS_KEY = "orvel.sharedShots";
const press = async (name: string) => user.click(await screen.findByRole("button", { name }));

/** Shows a folder with these files, newest first. Their names are their ids. */
function showFolder(...names: string[]) {
  const named = (name: string) => ({ id: name, name, path: `/${name}` });
  let files = names.map((name, index) => ({ ...named(name), version: "1.21", date: -index, size: 1 }));
  const host = fakeHost({
    screenshots_list: () => files,
    screenshots_rename: ({ id, name }) =>
      (files = files.map((file) => (file.id === id ? { ...file, ...named(`${name}.png`) } : file))),
    screenshots_delete({ id }) {
      if (id.includes("locked")) throw new Error("It is in use.");
      files = files.filter((file) => file.id !== id);
    },
  });
  render(<ScreenshotsPage />);
  return host;
}

beforeEach(() => resetStores());

/** The page's own addresses, named apart across tests: the copies are kept while the launcher runs. */
let heldPictures = 0;

/** Small copies read by the page answer `bytes` each; returns the addresses of this test's that it took back. */
function holdPictures(bytes: number) {
  const { createObjectURL, revokeObjectURL } = URL;
  const prefix = `blob:held/${heldPictures}/`;
  const revoked: string[] = [];
  vi.stubGlobal("fetch", async () => ({ ok: true, blob: async () => ({ size: bytes }) }));
  URL.createObjectURL = () => prefix + ++heldPictures;
  URL.revokeObjectURL = (url: string) => void (url.startsWith(prefix) && revoked.push(url));
  onTestFinished(() => {
    vi.unstubAllGlobals();
    Object.assign(URL, { createObjectURL, revokeObjectURL });
  });
  return revoked;
}

const sourceOf = (name: string) =>
  waitFor(() => {
    const source = screen.getByRole("button", { name }).querySelector("img")?.getAttribute("src");
    expect(source).toMatch(/^blob:/);
    return source;
  });

test("a shared link follows its picture through a rename and goes with it", async () => {
  localStore.setJson(LINKS_KEY, { "b.png": "https://shots.example/1" });
  const host = showFolder("a.png", "b.png");
  await press("a.png");
  await user.keyboard("{ArrowRight}{ArrowRight}");

  for (const noChange of ["{Enter}", "other{Escape}"]) {
    await press("Rename");
    await user.keyboard(noChange);
  }
  await press("Rename");
  await user.keyboard(" sunset {Enter}");
  await screen.findByRole("dialog", { name: "sunset.png" });
  expect(host.callsTo("screenshots_rename")).toEqual([{ id: "b.png", name: "sunset" }]);
  expect(localStore.getJson(LINKS_KEY)).toEqual({ "sunset.png": "https://shots.example/1" });
  screen.getByRole("button", { name: "Copy link" });

  await user.keyboard("{Delete}");
  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(localStore.getJson(LINKS_KEY)).toEqual({});
});

test("a link that only the native side kept is copied again, not uploaded again", async () => {
  const shot = { id: "a.png", name: "a.png", path: "/a.png", version: "1.21", date: 0, size: 1 };
  const copied: string[] = [];
  Object.assign(navigator, { clipboard: { writeText: async (text: string) => void copied.push(text) } });
  const host = fakeHost({ screenshots_list: () => [{ ...shot, shared: "https://shots.example/2" }] });
  render(<ScreenshotsPage />);
  await press("a.png");
  await press("Copy link");
  await waitFor(() => expect(shownToasts().map(([title]) => title)).toContain("Link copied"));
  expect([copied, host.callsTo("screenshots_share")]).toEqual([["https://shots.example/2"], []]);
});

test("select all takes only what is shown, and only what was removed is counted", async () => {
  showFolder("base 1.png", "base locked.png", "base 2.png", "farm.png");
  await user.type(await screen.findByPlaceholderText("Search by name"), "BASE");
  for (let round = 0; round < 2; round++) {
    await press("Select");
    await user.keyboard("{Control>}a{/Control}{Delete}");
    await waitFor(() => expect(screen.getAllByRole("button", { name: /png$/ })).toHaveLength(1));
  }
  await waitFor(() =>
    expect(shownToasts()).toEqual([
      ["2 screenshots moved to the trash", undefined],
      ["Couldn't delete it", "It is in use."],
    ]),
  );
});

test("a tile shows the small copy, or the picture itself when none can be made", async () => {
  // Names of their own: the copies are kept while the launcher runs.
  const host = showFolder("sunrise.png", "broken.png");
  host.answer({
    screenshots_thumbnail({ id }: { id: string }) {
      if (id === "broken.png") throw new Error("Not a PNG file");
      return `/thumbnails/${id}`;
    },
  });
  const source = async (name: string) =>
    waitFor(() => {
      const image = screen.getByRole("button", { name }).querySelector("img");
      expect(image).not.toBeNull();
      return image?.getAttribute("src");
    });
  expect(await source("sunrise.png")).toBe(assetUrl("/thumbnails/sunrise.png"));
  expect(await source("broken.png")).toBe(assetUrl("/broken.png"));
});

test("the small copy of a picture the list no longer holds is let go", async () => {
  const askedFor = (host: ReturnType<typeof showFolder>) => host.callsTo("screenshots_thumbnail").length;
  const show = async (name: string) => {
    cleanup();
    const host = showFolder(name);
    host.answer({ screenshots_thumbnail: ({ id }: { id: string }) => `/thumbnails/${id}` });
    await waitFor(() => expect(askedFor(host)).toBeGreaterThan(0));
    return host;
  };
  await show("comes back.png");
  await show("in its place.png");
  expect(askedFor(await show("comes back.png"))).toBe(1);
});

test("a small copy is held by the page while shown or listed, and let go once neither", async () => {
  const revoked = holdPictures(1);
  const show = async (...names: string[]) => {
    cleanup();
    showFolder(...names).answer({ screenshots_thumbnail: ({ id }: { id: string }) => `/thumbnails/${id}` });
    return Promise.all(names.map(sourceOf));
  };
  const [stays, goes] = await show("stays.png", "goes.png");
  expect(await show("stays.png")).toEqual([stays]);
  await waitFor(() => expect(revoked).toEqual([goes]));
});

test("the copies that no tile shows are let go past their room, those shown longest ago first", async () => {
  const revoked = holdPictures(6 * MIB);
  const [early, late] = [
    ["early 1.png", "early 2.png"],
    ["late 1.png", "late 2.png"],
  ];
  showFolder(...early, ...late).answer({ screenshots_thumbnail: ({ id }: { id: string }) => `/thumbnails/${id}` });
  const search = await screen.findByPlaceholderText("Search by name");
  await user.type(search, "early");
  const shownFirst = await Promise.all(early.map(sourceOf));
  await user.clear(search);
  await Promise.all(late.map(sourceOf));
  cleanup();
  await waitFor(() => expect(revoked.toSorted()).toEqual(shownFirst.toSorted()));
});

test("a tile keeps its placeholder behind the picture until the picture has loaded", async () => {
  showFolder("dawn.png");
  const tile = await screen.findByRole("button", { name: "dawn.png" });
  const image = await waitFor(() => {
    const found = tile.querySelector("img");
    expect(found).not.toBeNull();
    return found as HTMLImageElement;
  });
  expect(tile.classList.contains("is-shown")).toBe(false);
  fireEvent.load(image);
  expect(tile.classList.contains("is-shown")).toBe(true);
});

test("small copies are asked a few at a time, and never for tiles that went before their turn", async () => {
  const passed = Array.from({ length: 20 }, (_, index) => `passed ${index}.png`);
  const host = showFolder(...passed, "kept.png");
  const held = deferred();
  host.answer({
    async screenshots_thumbnail({ id }: { id: string }) {
      await held.promise;
      return `/thumbnails/${id}`;
    },
  });
  await screen.findByRole("button", { name: "kept.png" });
  await user.type(screen.getByPlaceholderText("Search by name"), "kept");
  held.resolve();
  await waitFor(() =>
    expect(screen.getByRole("button", { name: "kept.png" }).querySelector("img")?.getAttribute("src")).toBe(
      assetUrl("/thumbnails/kept.png"),
    ),
  );
  const asked = host.callsTo("screenshots_thumbnail").map(({ id }) => id);
  expect(asked.length).toBeLessThan(passed.length / 2);
  expect(asked.at(-1)).toBe("kept.png");
});

test("the version chips count with thousands separators", async () => {
  const shot = (index: number) => ({ id: `${index}.png`, name: `${index}.png`, path: `/${index}.png`, date: -index });
  const files = Array.from({ length: 1200 }, (_, index) => ({
    ...shot(index),
    size: 1,
    version: index < 1001 ? "1.21" : "1.8.9",
  }));
  fakeHost({ screenshots_list: () => files });
  const { container } = render(<ScreenshotsPage />);
  const chipTexts = () => [...container.querySelectorAll(".shots-versions button")].map((chip) => chip.textContent);
  await waitFor(() => expect(chipTexts()).toEqual(["All1,200", "1.211,001", "1.8.9199"]));
});

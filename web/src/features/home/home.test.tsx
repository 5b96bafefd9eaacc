import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { playableHost } from "@/bridge/gameTesting";
import { fakeHost, testAccount } from "@/bridge/testing";
import { setLanguage } from "@/i18n";
import { HOUR, MINUTE } from "@/lib";
import { friendsStore } from "@/features/friends";
import type { Friend, ListedServer, Maintenance, NewsItem } from "@/service";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { MaintenanceBanner, MiniMarkdown } from ".";
import { AnotherGameDialog } from "./AnotherGameDialog";
import { Hero } from "./Hero";
import { HomePage } from "./HomePage";
import { News } from "./News";
import { PlayButton } from "./PlayButton";

const fromNow = (ms: number) => new Date(Date.now() + ms).toISOString();

beforeEach(() => {
  resetStores();
  localStorage.clear();
});

test.each([
  ["1.8.9", "play.example"],
  ["1.21.1", null],
])("with direct join on, %s joins %s", async (version, server) => {
  const host = playableHost();
  const official = { name: "Network", address: "play.example", official: true } as ListedServer;
  appStore.setState({ version, bootstrap: { servers: [official] } });
  localStorage.setItem("orvel.directJoin", "1");
  render(<PlayButton />);
  expect(screen.queryByText("Join on launch:") !== null).toBe(server !== null);

  fireEvent.click(screen.getByText("Launch game"));
  screen.getByText("Getting the game ready");
  await screen.findByText("Launch game");
  expect(host.callsTo("launch_game")).toMatchObject([{ instanceId: version, server }]);
});

test("the hero says “Up to date” only while no update failed or waits", async () => {
  const download = { state: "downloading", version: "2.1.0", percent: 40, startup: true } as const;
  const host = fakeHost({ update_state: { state: "checking" } });
  render(<Hero season={null} />);
  await screen.findByText("Up to date");

  act(() => host.emit("orvel-updater-state", download));
  await screen.findByText("Update available");
  act(() => host.emit("orvel-updater-state", { state: "error", message: "The download stalled." }));
  await screen.findByText("Couldn't update");
  expect(screen.queryByText("Up to date")).toBeNull();

  // The reason stays on hover, and the check can be run again.
  const retry = screen.getByRole("button", { name: "Try again" });
  expect(retry.title).toBe("The download stalled.");
  host.answer({ update_check: { state: "checking" } });
  fireEvent.click(retry);
  await waitFor(() => expect(host.callsTo("update_check")).toHaveLength(1));
});

test("a second game plays under a new nick, which does not become the selected account", async () => {
  const host = playableHost();
  const accounts = [testAccount("Robin", { active: true }), testAccount("new-id", { name: "SamTheMan" })];
  render(<AnotherGameDialog onClose={() => {}} />);
  const nick = await screen.findByRole("textbox");
  host.answer({ accounts_add_offline: accounts, accounts_list: accounts });

  fireEvent.change(nick, { target: { value: "sam-the man" } });
  fireEvent.click(await screen.findByText("1.21.4"));
  fireEvent.click(screen.getByText("Open game"));
  await waitFor(() => expect(shownToasts()[0]?.[0]).toBe("Couldn't open another game"));
  expect(host.callsTo("launch_game")).toMatchObject([{ instanceId: "1.21.4", accountId: "new-id", server: null }]);
  expect(host.settings.tauriAccountId).toBeUndefined();
});

test("four news items show, and the last 60 that were read are remembered", async () => {
  const article = (id: string): NewsItem => ({ id, title: id, tag: "?", publishedAt: fromNow(0), body: "", slug: id });
  appStore.setState({ bootstrap: { news: ["a", "b", "c", "d", "e"].map(article) } });
  localStorage.setItem("orvel.newsRead", JSON.stringify(["a", ...Array.from({ length: 59 }, (_, n) => `old${n}`)]));
  render(<News />);
  screen.getByText("(3 unread)");
  expect(screen.queryByText("e")).toBeNull();

  fireEvent.click(screen.getByText("b"));
  await screen.findByRole("dialog", { name: "b" });
  const read = JSON.parse(localStorage.getItem("orvel.newsRead") ?? "") as string[];
  expect([read.length, read[0], read.at(-1)]).toEqual([60, "old0", "b"]);
});

describe("MiniMarkdown", () => {
  test.each([
    ["## One\r\n\r\n### Two", "<h3>One</h3><h4>Two</h4>"],
    ["## One\nmore", "<p>## One more</p>"],
    ["- **a**\n- `b`", "<ul><li><strong>a</strong></li><li><code>b</code></li></ul>"],
    ["<img src=x> [a](javascript:alert)", "<p>&lt;img src=x&gt; [a](javascript:alert)</p>"],
  ])("renders %j", (text, html) => {
    expect(render(<MiniMarkdown text={text} />).container.firstElementChild?.innerHTML).toBe(html);
  });

  test("opens a path on the website, in the player's browser", () => {
    const host = fakeHost({ open_external: undefined });
    appStore.setState({ bootstrap: { websiteUrl: "https://site.example" } });
    render(<MiniMarkdown text="See [the rules](/rules)." />);
    fireEvent.click(screen.getByText("the rules"));
    expect(host.callsTo("open_external")).toEqual([{ url: "https://site.example/rules" }]);
  });
});

describe("the maintenance banner", () => {
  const work = (startMs: number, endMs: number) => ({
    title: "Move",
    description: "",
    services: ["api", "x"],
    startsAt: fromNow(startMs),
    endsAt: fromNow(endMs),
  });

  function banners(maintenance: Maintenance) {
    appStore.setState({ bootstrap: { maintenance } });
    const textAt = (placement: "global" | "home") =>
      render(<MaintenanceBanner placement={placement} />).container.textContent;
    return { global: textAt("global"), home: textAt("home") };
  }

  test("shows current work everywhere, in place of what is upcoming", () => {
    expect(banners({ current: work(-HOUR, 10 * MINUTE), upcoming: work(HOUR, 2 * HOUR) })).toEqual({
      global: expect.stringContaining("Back in about 10 min · affects sign-in, x"),
      home: "",
    });
  });

  test("announces work on Home once the current one has ended", () => {
    expect(banners({ current: work(-HOUR, -MINUTE), upcoming: work(2 * HOUR, 2.5 * HOUR) })).toEqual({
      global: "",
      home: expect.stringContaining("Starts in 2h 0m, about 30 min"),
    });
  });

  test("names the services it affects in German too", async () => {
    appStore.setState({ bootstrap: { maintenance: { current: work(-HOUR, 10 * MINUTE), upcoming: null } } });
    const { container } = render(<MaintenanceBanner placement="global" />);
    await act(() => setLanguage("de"));
    try {
      expect(container.textContent).toContain("Zurück in etwa 10 Min. · betrifft Anmeldung, x");
    } finally {
      await act(() => setLanguage("en"));
    }
  });

  test("keeps quiet about work that is more than a day away", () => {
    expect(banners({ upcoming: work(25 * HOUR, 26 * HOUR) })).toEqual({ global: "", home: "" });
  });
});

test("a card that fails shows its own error, and Play stays", async () => {
  playableHost();
  vi.spyOn(console, "error").mockImplementation(() => {});
  const broken = { uuid: "ada", username: "Ada", status: "IN_GAME", server: {} } as unknown as Friend;
  friendsStore.setState({ loaded: true, friends: [broken] });
  render(<HomePage />);
  expect(await screen.findByRole("alert")).toHaveProperty("textContent", expect.stringContaining("couldn't be shown"));
  screen.getByText("Launch game");
  expect(screen.queryByText("This page hit a snag")).toBeNull();
});

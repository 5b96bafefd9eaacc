import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test } from "vitest";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import type { Connections } from "@/service";
import { resetStores, shownToasts } from "@/state/testing";
import { ConnectionsSection } from "./ConnectionsSection";
import { DiscordButton } from "./DiscordButton";
import { shortCount } from "./providers";

let host: FakeHost;
beforeEach(() => {
  resetStores({ user: { uuid: "me", username: "Me", coins: 0 } });
  host = fakeHost();
});

const unlinked: Connections = {
  discord: { linked: false, visible: true, rewarded: false },
  linkReward: { cosmeticId: "cape" },
  connections: [],
  available: { twitch: false },
};

const off = { on: false, set: () => {} };
const section = () => render(<ConnectionsSection discordActivity={off} hideWhenAway={off} />);
const linkButtons = () => screen.getAllByRole("button", { name: "Link" }) as HTMLButtonElement[];

test.each([
  [1534, "1.5k"],
  [999, "999"],
  [0, "0"],
])("an online count of %d shows as %s", (count, text) => expect(shortCount(count)).toBe(text));

test("a stream that is not offered yet is coming soon; one the service did not mention is only disabled", async () => {
  host.serve("GET /api/v1/me/connections", unlinked);
  section();
  await screen.findByText("Coming soon");
  screen.getByText("Show your channel and when you're live");
  screen.getByText("Exclusive cape");
  expect(linkButtons().map((button) => button.disabled)).toEqual([false, true, true]);
});

test("the reward tag goes once given, and the card reloads when the player comes back from the browser", async () => {
  host.serve("GET /api/v1/me/connections", { ...unlinked, discord: { ...unlinked.discord, rewarded: true } });
  section();
  await screen.findByText("Get a code and use /link in our Discord");
  expect(screen.queryByText("Exclusive cape")).toBeNull();

  const live = {
    provider: "twitch",
    displayName: "MeLive",
    url: "https://twitch.example/me",
    visible: true,
    live: true,
    liveTitle: "Duels",
  };
  host.serve("GET /api/v1/me/connections", { ...unlinked, connections: [live] });
  act(() => void window.dispatchEvent(new Event("focus")));
  await screen.findByText("MeLive");
  screen.getByText("Live now · Duels");
});

test("a link code is shown in place of the button, and copying it says so", async () => {
  host.serve("GET /api/v1/me/connections", unlinked);
  host.serve("POST /api/v1/discord/link-code", { code: "AB12" });
  Object.assign(navigator, { clipboard: { writeText: async () => {} } });
  section();
  fireEvent.click((await screen.findAllByRole("button", { name: "Link" }))[0]!);
  fireEvent.click(await screen.findByText("/link AB12"));
  screen.getByText("Type this in our Discord. It expires in 10 minutes.");
  await waitFor(() => expect(shownToasts()).toEqual([["Copied", "Paste it in Discord. It expires in 10 minutes."]]));
});

test("the Discord panel names the server, and a failed look at the links keeps linking off", async () => {
  const members = Array.from({ length: 10 }, (_, index) => ({
    name: `m${index}`,
    status: "online",
    game: index ? null : "Bed Wars",
  }));
  host.serve("GET /api/v1/community/discord", {
    url: null,
    discord: { name: "Orvel Community", online: 1534, members },
  });
  host.serve("GET /api/v1/me/connections", { message: "Down" }, 503);
  render(<DiscordButton />);
  fireEvent.click(await screen.findByText("1.5k"));
  await screen.findByText("1,534 online now");
  expect(screen.getAllByText(/^m\d$/)).toHaveLength(8);
  screen.getByTitle("m0 · Bed Wars");
  await waitFor(() =>
    expect(host.callsTo("api_request").some(({ path }) => path === "/api/v1/me/connections")).toBe(true),
  );
  expect(screen.getByText("Link your account").closest("button")).toHaveProperty("disabled", true);
  fireEvent.keyDown(window, { key: "Escape" });
  expect(screen.queryByRole("dialog")).toBeNull();
});

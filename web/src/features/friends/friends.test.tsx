import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { expect, onTestFinished, test, vi } from "vitest";
import { orvel } from "@/bridge";
import { named } from "@/i18n";
import { MIB, MINUTE } from "@/lib";
import { InboxButton } from "@/features/toasts";
import { appStore } from "@/state";
import { shownToasts } from "@/state/testing";
import { ChatThread } from "./chat/ChatThread";
import { MessageComposer } from "./chat/MessageComposer";
import { FriendsPage } from "./FriendsPage";
import { FriendsPanel } from "./FriendsPanel";
import { localCopy, type MessageState } from "./store/chatMessage";
import { friendsStore } from "./store/friendsStore";
import { startFriends } from "./store/startFriends";
import { showChat } from "./store/waiting";
import { signInWith, SOCIAL, testFriend } from "./testing";

const texts = (selector: string) => [...document.querySelectorAll(selector)].map((element) => element.textContent);
const type = (placeholder: string, value: string) =>
  fireEvent.change(screen.getByPlaceholderText(placeholder), { target: { value } });

test("friends are grouped, and the search finds notes and messages", async () => {
  const ada = testFriend("Ada", { status: "OFFLINE", favorite: true, note: "Castle builder" });
  const { host } = signInWith(ada, testFriend("Bo", { status: "IN_GAME" }), testFriend("Cy", { status: undefined }));
  const hit = { id: "m", with: testFriend("Bo"), mine: true, body: "my castle" };
  host.serve(`GET ${SOCIAL}/search?q=castle`, { results: [hit] });
  render(<FriendsPage />);
  expect(texts("h4")).toEqual(["Favorites — 1", "In game — 1", "Offline — 1"]);

  type("Search friends and messages", "castle");
  const found = await screen.findByText("my castle", {}, { timeout: 10_000 });
  expect(texts("h4")).toEqual(["Messages — 1", "Favorites — 1"]);
  fireEvent.click(found);
  expect(screen.getByPlaceholderText(`Message ${named("Bo")}`)).toBeTruthy();
  expect(texts("h4")).toHaveLength(3);
});

test("a status is saved when its field is left, unless Escape dropped it", async () => {
  const { requested } = signInWith();
  render(<FriendsPage />);
  const field = screen.getByPlaceholderText("Set a status…");
  type("Set a status…", "never mind");
  fireEvent.keyDown(field, { key: "Escape" });
  fireEvent.blur(field);
  type("Set a status…", " mining ");
  fireEvent.blur(field);
  await expect.poll(() => requested("/settings").map(({ body }) => body)).toEqual([{ statusText: "mining" }]);
});

test("the thread marks pauses, every failure, and the state of the last own message", () => {
  const item = (minute: number, state: MessageState) => {
    const message = { ...localCopy("hi", null), at: minute * MINUTE, state };
    return { ...message, key: minute, message };
  };
  render(<ChatThread emptyText="" items={[item(0, "error"), item(9, "seen"), item(20, "sent")]} />);
  expect(texts("time")).toHaveLength(2);
  expect(texts(".chat-state")).toEqual(["Not sent · Retry", "Sent"]);
});

test.each([
  ["image/gif", 10, "That isn't an image"],
  ["image/png", 6 * MIB + 1, "That image is too big"],
])("a pasted %s of %i bytes is refused", (mime, size, title) => {
  signInWith();
  render(<MessageComposer images placeholder="Message" onSend={vi.fn()} />);
  fireEvent.paste(screen.getByPlaceholderText("Message"), { clipboardData: { files: [{ type: mime, size }] } });
  expect(shownToasts()[0]?.[0]).toBe(title);
  expect(screen.getByLabelText<HTMLButtonElement>("Send").disabled).toBe(true);
});

test.each([
  ["1.12.2", "1.12.2"],
  ["24w14a", "1.21.1"],
])("Home joins a friend who is on %s with %s", async (version, launched) => {
  signInWith(testFriend("Ada", { status: "IN_GAME", server: "play.example", version }));
  appStore.setState({ version: "1.21.1" });
  const launch = vi.spyOn(orvel.game, "launch").mockResolvedValueOnce(true);
  render(<FriendsPanel />);
  fireEvent.click(screen.getByTitle(`Join ${named("Ada")} on ${named("play.example")}`));
  expect(launch).toHaveBeenLastCalledWith(launched, "play.example", undefined);
  await expect.poll(() => appStore.getState().game.phase).toBe("idle");
});

test("a chat opened from elsewhere while the page shows takes over, also from another tab", async () => {
  signInWith(testFriend("Ada"), testFriend("Bo"));
  render(<FriendsPage />);
  fireEvent.click(screen.getByText("Ada"));
  expect(screen.getByPlaceholderText(`Message ${named("Ada")}`)).toBeTruthy();
  fireEvent.click(screen.getByRole("tab", { name: /Party/ }));
  act(() => showChat("bo"));
  expect(await screen.findByPlaceholderText(`Message ${named("Bo")}`)).toBeTruthy();
  expect(appStore.getState().route).toBe("friends");
});

test("the inbox lists what the Friends icon counts, and a row opens that chat", () => {
  signInWith(testFriend("Ada", { unread: 2 }), testFriend("Bo"));
  onTestFinished(startFriends());
  const rail = () => appStore.getState().friendsBadge + appStore.getState().serverInviteBadge;
  act(() => friendsStore.setState({ incoming: [{ uuid: "cy", username: "Cy" }] }));
  render(<InboxButton />);
  fireEvent.click(screen.getByRole("button", { name: "Notifications" }));

  const waiting = within(screen.getByRole("region", { name: "Waiting for you" }));
  expect(waiting.getAllByRole("button").map((row) => row.textContent)).toEqual([
    "Friend requestCy wants to be friends.",
    "Ada2 unread messages",
  ]);
  expect(rail()).toBe(3);
  expect(screen.queryByText("All caught up")).toBeNull();

  fireEvent.click(waiting.getByText("Ada"));
  expect([appStore.getState().route, friendsStore.getState().reading]).toEqual(["friends", "ada"]);
  act(() => friendsStore.setState({ incoming: [], friends: [testFriend("Ada"), testFriend("Bo")] }));
  fireEvent.click(screen.getByRole("button", { name: "Notifications" }));
  screen.getByText("All caught up");
  expect(rail()).toBe(0);
});

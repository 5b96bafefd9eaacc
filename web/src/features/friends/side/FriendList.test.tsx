import { act, render } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import type { Friend } from "@/service";
import { updatePresence } from "../store/friends";
import { friendsStore, sortFriends, updateFriend } from "../store/friendsStore";
import { signInWith, testFriend } from "../testing";
import { FriendList } from "./FriendList";

const { rendered } = vi.hoisted(() => ({ rendered: { rows: 0 } }));
vi.mock("../PresenceLine", async (original) => {
  const module = await original<typeof import("../PresenceLine")>();
  const PresenceLine = (props: Parameters<typeof module.PresenceLine>[0]) => {
    rendered.rows++;
    return module.PresenceLine(props);
  };
  return { ...module, PresenceLine };
});

const friends = [
  testFriend("Ada", { favorite: true }),
  testFriend("Bo", { status: "IN_GAME" }),
  testFriend("Cy"),
  testFriend("Di", { status: "OFFLINE" }),
  { ...testFriend("Di", { status: "OFFLINE" }), uuid: "di-2" },
  testFriend("Ed", { status: undefined }),
];
const shown = () => friendsStore.getState().friends;

test.each<[string, Partial<Friend>]>([
  ["cy", { status: "IN_GAME" }],
  ["bo", { status: "OFFLINE" }],
  ["ada", { favorite: false }],
  ["ed", { status: "ONLINE", unread: 2 }],
  ["di", { statusText: "away" }],
  ["di-2", { status: "ONLINE" }],
  ["nobody", { status: "ONLINE" }],
])("a change of %s moves it where a whole sort would, and keeps every other friend as it was", (uuid, change) => {
  signInWith(...friends);
  const before = shown();
  updateFriend(uuid, change);
  const expected = sortFriends(before.map((friend) => (friend.uuid === uuid ? { ...friend, ...change } : friend)));
  expect(shown().map(({ uuid }) => uuid)).toEqual(expected.map(({ uuid }) => uuid));
  for (const friend of before.filter((friend) => friend.uuid !== uuid)) expect(shown()).toContain(friend);
});

test("a friend's presence renders that friend's row only", () => {
  signInWith(...friends);
  render(<FriendList selected="ada" onSelect={() => {}} />);
  rendered.rows = 0;
  act(() => updatePresence("cy", { status: "IN_GAME" }));
  expect(rendered.rows).toBe(1);
});

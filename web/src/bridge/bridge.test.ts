import { afterEach, describe, expect, test, vi } from "vitest";
import { connectRealtime, orvel, sendRealtime, type Account, type DeepLink } from ".";
import { deferred, fakeHost, testAccount } from "./testing";

afterEach(() => vi.useRealTimers());

test("an unknown member rejects or stays silent, but never throws", async () => {
  fakeHost();
  const loose = window.orvel as unknown as { app: { teleport(): Promise<void> }; pets: { onBark(): () => void } };
  await expect(loose.app.teleport()).rejects.toThrow("app.teleport");
  expect(loose.pets.onBark()()).toBeUndefined();
  expect(await loose.pets).toBeDefined();
});

test("a deep link is taken at once and on each event, but not delivered after unsubscribing", async () => {
  const link: DeepLink = { action: "play", version: "1.21" };
  const host = fakeHost({ take_deep_link: link });
  const listener = vi.fn();
  const unsubscribe = orvel.app.onDeepLink(listener);
  await vi.waitFor(() => expect(listener).toHaveBeenCalledWith(link));
  host.emit("orvel-deep-link", null);
  unsubscribe();
  await orvel.app.takeDeepLink();
  expect(host.callsTo("take_deep_link")).toHaveLength(3);
  expect(listener).toHaveBeenCalledOnce();
});

test("only a channel that the service allows is saved", async () => {
  const host = fakeHost().serve("POST /api/v1/client/channel", { message: "Testers only." }, 403);
  host.settings = { clientChannel: "dev", devChannel: true };
  await expect(orvel.versions.setChannel("beta")).rejects.toThrow("Testers only.");
  await orvel.versions.setDevChannel(false);
  expect(host.settings).toEqual({ clientChannel: "stable", devChannel: false });
  expect(await orvel.versions.setChannel("stable")).toBe("stable");
});

describe("accounts", () => {
  const [alex, steve, kai] = [testAccount("Alex"), testAccount("Steve", { active: true }), testAccount("Kai")];
  const activeIds = (accounts: Account[]) => accounts.filter(({ active }) => active).map(({ id }) => id);

  test.each([
    ["the chosen one", "Alex", [alex, steve], "Alex"],
    ["the stored active one", "gone", [alex, steve], "Steve"],
    ["the first", null, [kai, alex], "Kai"],
  ])("the selected account can be %s", async (_, tauriAccountId, accounts_list, expected) => {
    fakeHost({ accounts_list }).settings = { tauriAccountId };
    expect(activeIds(await orvel.accounts.list())).toEqual([expected]);
  });

  test("the choice follows adding and removing", async () => {
    const all = [kai, alex, steve];
    const host = fakeHost({ accounts_list: all, accounts_add_offline: all, remove_local_account: [kai, steve] });
    const chosenAfter = (change: Promise<unknown>) => change.then(() => host.settings.tauriAccountId);
    expect(await chosenAfter(orvel.accounts.addOffline("aLEX"))).toBe("Alex");
    expect(await chosenAfter(orvel.accounts.addOffline("Kai", null, true))).toBe("Alex");
    await expect(orvel.accounts.setActive("gone")).rejects.toThrow("no longer available");
    expect(await chosenAfter(orvel.accounts.remove("Kai"))).toBe("Alex");
    expect(await chosenAfter(orvel.accounts.remove("Alex"))).toBe("Steve");
  });

  test("there is no session without accounts", async () => {
    fakeHost();
    expect(await orvel.accounts.session()).toBeNull();
  });

  test("the watch reports each change once and outlives a failed read", async () => {
    vi.useFakeTimers();
    vi.spyOn(console, "error").mockImplementation(() => {});
    const host = fakeHost({ accounts_list: [alex] });
    const onChange = vi.fn();
    const stop = orvel.accounts.onChanged(onChange);
    await vi.advanceTimersByTimeAsync(2500);
    host.fail("accounts_list", "Locked.");
    await vi.advanceTimersByTimeAsync(2500);
    expect(onChange).not.toHaveBeenCalled();
    host.answer({ accounts_list: [alex, kai] });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(onChange).toHaveBeenCalledOnce();
    stop();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe("the realtime transport", () => {
  test("sends only while online, and hears only the newest connection", () => {
    const host = fakeHost({ realtime_start: undefined });
    const [oldListener, listener] = [vi.fn(), vi.fn()];
    connectRealtime(oldListener, oldListener);
    connectRealtime(listener, listener);
    sendRealtime({ type: "dropped" });
    for (const { events } of host.callsTo("realtime_start")) {
      host.sendOnChannel(events, { kind: "status", online: true });
      host.sendOnChannel(events, { kind: "message", payload: { type: "hello" } });
    }
    sendRealtime({ type: "idle" });
    expect(oldListener).not.toHaveBeenCalled();
    expect(listener.mock.calls).toEqual([[true], [{ type: "hello" }]]);
    expect(host.callsTo("realtime_send")).toEqual([{ payload: { type: "idle" } }]);
  });

  test("is stopped only once it has started", async () => {
    const start = deferred();
    const host = fakeHost({ realtime_start: () => start.promise });
    connectRealtime(vi.fn(), vi.fn())();
    await orvel.settings.get();
    expect(host.callsTo("realtime_stop")).toEqual([]);
    start.resolve();
    await vi.waitFor(() =>
      expect(host.callsTo("realtime_stop")).toEqual([{ id: host.callsTo("realtime_start")[0]?.id }]),
    );
  });
});

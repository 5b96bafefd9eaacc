import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { CoinsCheckout } from "./CoinsCheckout";

const PACKAGE = { id: "satchel", name: "Satchel", coins: 1000, bonus: 100, priceCents: 999, currency: "USD" };
const POLL_MS = 3000;

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  resetStores({
    user: { uuid: "me", username: "Me", coins: 0 },
    coinsModal: true,
    bootstrap: { paymentProviders: ["stripe"] },
  });
});

afterEach(() => vi.useRealTimers());

function checkoutHost(statuses: (string | Error)[]) {
  const host = fakeHost({ open_external: undefined });
  host.serve("GET /api/v1/store/packages", { packages: [{ ...PACKAGE, highlight: false }] });
  host.serve("GET /api/v1/store/history", { transactions: [] });
  host.serve("POST /api/v1/payments/checkout", { paymentId: "p1", url: "https://pay.example/p1" });
  host.serve("GET /api/v1/me", { user: { uuid: "me", username: "Me", coins: 1100 } });
  host.serve("GET /api/v1/payments/p1", () => {
    const status = statuses.shift() ?? "PENDING";
    if (status instanceof Error) throw status;
    return { status, coins: 1100 };
  });
  const polls = () => host.callsTo("api_request").filter(({ path }) => path === "/api/v1/payments/p1").length;
  return { host, polls };
}

async function pay() {
  render(<CoinsCheckout />);
  fireEvent.click(await screen.findByText("Pay $9.99"));
  await screen.findByText("Finish paying in your browser");
}

const waitPolls = (count: number) => act(() => vi.advanceTimersByTimeAsync(count * POLL_MS));

test("the payment is watched every 3 s through failed polls until it completes", async () => {
  const { host, polls } = checkoutHost(["PENDING", new Error("offline"), "COMPLETED"]);
  await pay();
  expect(host.callsTo("open_external")).toEqual([{ url: "https://pay.example/p1" }]);
  await waitPolls(2);
  expect(polls()).toBe(2);
  expect(appStore.getState().coinsModal).toBe(true);
  await waitPolls(1);
  await vi.waitFor(() =>
    expect(shownToasts()).toContainEqual(["Coins added!", "1,100 coins were added to your account."]),
  );
  expect(appStore.getState().coinsModal).toBe(false);
});

test("a cancelled payment goes back to the packages, and closing stops the watch", async () => {
  const { polls } = checkoutHost(["FAILED"]);
  await pay();
  await waitPolls(1);
  await screen.findByText("Pay $9.99");
  expect(shownToasts()).toContainEqual(["Payment cancelled", "You weren't charged."]);

  fireEvent.click(screen.getByText("Pay $9.99"));
  await screen.findByText("Finish paying in your browser");
  act(() => appStore.getState().openCoins(false));
  await waitPolls(3);
  expect(polls()).toBe(1);
});

test("a checkout that the browser could not open says so, offers its link to copy, and is still watched", async () => {
  const { host, polls } = checkoutHost(["PENDING", "COMPLETED"]);
  host.fail("open_external", "Could not open link: Operation not supported");
  const copied: string[] = [];
  Object.assign(navigator, { clipboard: { writeText: async (text: string) => void copied.push(text) } });
  render(<CoinsCheckout />);
  fireEvent.click(await screen.findByText("Pay $9.99"));

  await screen.findByText("Couldn't open your browser");
  screen.getByText("Could not open link: Operation not supported");
  expect(screen.queryByText("Finish paying in your browser")).toBeNull();
  expect(shownToasts()).toEqual([]);
  fireEvent.click(screen.getByText("Copy link"));
  await vi.waitFor(() => expect(copied).toEqual(["https://pay.example/p1"]));

  host.answer({ open_external: undefined });
  fireEvent.click(screen.getByText("Try again"));
  await screen.findByText("Finish paying in your browser");
  await waitPolls(2);
  expect(polls()).toBe(2);
  await vi.waitFor(() => expect(appStore.getState().coinsModal).toBe(false));
});

import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fakeHost, testAccount } from "@/bridge/testing";
import { setLanguage } from "@/i18n";
import { reloadPage } from "@/lib";
import { resetStores, shownToasts } from "@/state/testing";
import { AccountPicker, AccountPill, SignInScreen } from ".";
import { signInAsGuest, type GuestEntry } from "./guestSignIn";

vi.mock("@/lib/reload");

const robin = testAccount("Robin", { active: true });
const sam = testAccount("Sam");
const type = (field: HTMLElement, value: string) => fireEvent.change(field, { target: { value } });

beforeEach(() => {
  resetStores({ accounts: [robin, sam], bootstrap: { guestAccounts: true } });
  sessionStorage.clear();
  vi.mocked(reloadPage).mockClear();
});
afterEach(() => vi.useRealTimers());

describe("playing without premium", () => {
  const entry: GuestEntry = { mode: "new-account", name: "Robin", password: "", confirmation: "", recoveryCode: "" };

  test.each<[Partial<GuestEntry>, string]>([
    [{ name: "ab" }, "Names must be 3–16 letters, numbers or underscores"],
    [{ mode: "password" }, "Enter the password of this account."],
    [{ password: "1234567", confirmation: "1234567" }, "Use at least 8 characters for the password."],
    [{ password: "12345678" }, "The passwords don't match."],
  ])("refuses %j before adding anything", async (change, message) => {
    const host = fakeHost();
    await expect(signInAsGuest({ ...entry, ...change })).rejects.toThrow(message);
    expect(host.calls).toEqual([]);
  });

  test("checks a valid name after the last keystroke, and forgets the answer when the name changes", async () => {
    vi.useFakeTimers();
    const host = fakeHost().serve("GET /api/v1/auth/guest/check?name=Robin", {
      ok: true,
      exists: true,
      password: true,
    });
    render(<SignInScreen />);
    fireEvent.click(screen.getByText(/Play without it/));
    const typeName = async (name: string, pauseMs: number) => {
      type(screen.getByLabelText("Player name"), name);
      await act(() => vi.advanceTimersByTimeAsync(pauseMs));
    };

    await typeName("Ro", 500);
    await typeName("Rob", 399);
    await typeName("Robin", 400);
    expect(host.callsTo("api_request")).toHaveLength(1);
    screen.getByText("That name has an account. Enter its password.");
    screen.getByLabelText("Password");

    await typeName("Robin2", 0);
    expect(screen.queryByRole("status")).toBeNull();
    expect(screen.queryByLabelText("Password")).toBeNull();
  });
});

describe("the picker", () => {
  test("is worked by keys, and marks the pick", async () => {
    const host = fakeHost({ accounts_list: [robin, sam] });
    render(<AccountPicker />);
    for (const key of ["3", "ArrowUp", "Enter"]) fireEvent.keyDown(document.body, { key });
    await waitFor(() => expect(reloadPage).toHaveBeenCalledOnce());
    expect(host.settings).toEqual({ tauriAccountId: "Sam" });
    expect(sessionStorage.getItem("orvel:account-picked")).toBe("1");
  });

  test("asks again after a failed pick", async () => {
    fakeHost({ accounts_list: [robin] });
    render(<AccountPicker />);
    fireEvent.click(screen.getByText("Sam"));
    await waitFor(() => expect(shownToasts()[0]?.[0]).toBe("Couldn't switch account"));
    expect(sessionStorage.getItem("orvel:account-picked")).toBeNull();
    expect(reloadPage).not.toHaveBeenCalled();
  });
});

test("saving a password hides the dead recovery code and refreshes the user", async () => {
  const user = { uuid: "1", username: "Robin", coins: 0 };
  resetStores({ accounts: [robin], user, accountMenu: true });
  fakeHost({ recovery_code: { name: "Robin", code: "old-code" }, set_password: true }).serve("GET /api/v1/auth/me", {
    user: { ...user, guestPassword: true },
  });
  render(<AccountPill />);
  fireEvent.click(screen.getByText("Recovery code"));
  await screen.findByText("old-code");

  fireEvent.click(screen.getByText("Set a password"));
  type(screen.getByPlaceholderText("New password"), "long enough");
  type(screen.getByPlaceholderText("Confirm password"), "long enough");
  fireEvent.click(screen.getByText("Save"));
  await screen.findByText("Change password");
  expect(screen.queryByText("old-code")).toBeNull();
});

test("the menu's coin balance reads in German too", async () => {
  resetStores({ accounts: [robin], user: { uuid: "1", username: "Robin", coins: 2500 }, accountMenu: true });
  fakeHost({ recovery_code: { name: "Robin", code: "" } });
  render(<AccountPill />);
  await act(() => setLanguage("de"));
  try {
    expect(screen.getByText("2,500").parentElement?.textContent).toBe("Robin2,500 Münzen");
  } finally {
    await act(() => setLanguage("en"));
  }
});

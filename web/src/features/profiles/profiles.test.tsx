import { render, screen, waitFor, within } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { named } from "@/i18n";
import { resetStores, shownToasts } from "@/state/testing";
import { LaunchProfiles } from ".";

const press = async (name: string) => user.click(await screen.findByRole("button", { name }));

beforeEach(() => resetStores());

test("a profile is made, turned on and deleted", async () => {
  const host = fakeHost();
  const onActivated = vi.fn();
  render(<LaunchProfiles entries={[]} version="1.21" onActivated={onActivated} />);

  await press("New profile");
  await user.keyboard("PvP");
  await user.type(screen.getByLabelText("Memory (MB)"), "100");
  await press("Save");
  const card = await screen.findByRole("region", { name: named("PvP") });
  expect(card.textContent).toContain("1.0 GB · Default size");

  await press("Use");
  await within(card).findByText("Active");
  expect(onActivated).toHaveBeenCalledWith("1.21");

  await press("Delete");
  await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Delete" }));
  await screen.findByText("No profiles yet");
  expect(host.settings).toEqual({ launchProfiles: [], activeLaunchProfile: null, lastVersion: "1.21" });
});

test("a failed save keeps the editor open with what was typed", async () => {
  fakeHost().fail("settings_set", "The disk is full.");
  render(<LaunchProfiles entries={[]} version="1.21" onActivated={() => {}} />);
  await press("New profile");
  await user.keyboard("PvP");
  await press("Save");
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't save the profile", "The disk is full."]]));
  expect(screen.getByLabelText<HTMLInputElement>("Name").value).toBe("PvP");
});

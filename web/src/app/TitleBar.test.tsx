import { act, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { resetStores } from "@/state/testing";
import { TitleBar } from "./TitleBar";

beforeEach(() => resetStores());

test("an update that covers the window at start leaves only the window's own buttons, until it fails", async () => {
  const download = { state: "downloading", version: "1.0.0", percent: 40, startup: true } as const;
  const host = fakeHost({ update_state: download });
  render(<TitleBar signedIn />);
  const names = () => screen.getAllByRole("button").map((button) => button.getAttribute("aria-label") ?? button.title);
  await waitFor(() => expect(names()).toEqual(["Minimize", "Maximize", "Close"]));

  act(() => host.emit("orvel-updater-state", { state: "error", message: "The download stalled." }));
  await screen.findByTitle("Search everything (Ctrl + K)");
});

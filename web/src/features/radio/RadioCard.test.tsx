import { fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { radioPlayer } from "./player";
import { RadioCard } from "./RadioCard";
import { link, serveRadio } from "./testing";

beforeEach(() => localStorage.clear());

test("the card follows the radio: a station to pick, then a song without a known length", async () => {
  const host = serveRadio(fakeHost()).fail("radio_metadata", "No song.");
  host.answer({ pick_radio_files: [] });
  render(<RadioCard />);
  expect(await screen.findByText("Pick a station")).toBeTruthy();
  expect(screen.getByText("Free radio while you play. Control it in game too.")).toBeTruthy();

  fireEvent.click(screen.getByText("Stations"));
  fireEvent.click(screen.getByTitle("Salad · Chill (SomaFM)"));
  expect(await screen.findByText("Live")).toBeTruthy();
  expect(screen.getByText("Orvel FM · Salad")).toBeTruthy();

  fireEvent.click(screen.getByText("My music"));
  expect(screen.getByText(/^Add songs from your PC or a direct link/)).toBeTruthy();
  fireEvent.change(screen.getByPlaceholderText("Paste a link to an mp3, ogg or stream"), {
    target: { value: "https://youtu.be/x" },
  });
  fireEvent.click(screen.getByText("Play"));
  expect(await screen.findByText(/^YouTube links can't play/)).toBeTruthy();

  vi.spyOn(globalThis, "fetch").mockRejectedValue(new TypeError("Blocked"));
  await radioPlayer.command({ cmd: "playUrl", url: link("late_song").src });
  expect(await screen.findAllByText("late song")).toHaveLength(2);
  expect(screen.getByText("--:--")).toBeTruthy();
  expect((screen.getByLabelText("Position") as HTMLInputElement).disabled).toBe(true);
  expect(screen.getByText("music.example")).toBeTruthy();
});

import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { resetStores, shownToasts } from "@/state/testing";
import { SpotifyCard } from "./SpotifyCard";

afterEach(() => vi.useRealTimers());

const track = { title: "Song", artist: "Band", art: null, playing: true, progress: 61_000, duration: 180_000 };

test("an unlinked account shows no card and keeps no timer, even while the Spotify app plays", async () => {
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
  const host = fakeHost({ spotify_status: { connected: false }, spotify_now_playing: track });
  const { container } = render(<SpotifyCard />);
  await vi.waitFor(() => expect(host.callsTo("spotify_status")).toHaveLength(1));
  expect(host.callsTo("spotify_now_playing")).toHaveLength(0);
  expect(container.innerHTML).toBe("");
  expect(vi.getTimerCount()).toBe(0);
});

test("pausing stops the progress at once, and a free account is told why nothing happened", async () => {
  resetStores();
  vi.useFakeTimers({ toFake: ["Date", "setInterval", "clearInterval", "setTimeout", "clearTimeout"] });
  const host = fakeHost({ spotify_status: { connected: true, name: "me", premium: true }, spotify_now_playing: track });
  host.answer({ spotify_control: "ok" });
  const { container } = render(<SpotifyCard />);
  const shownTime = () => container.querySelector(".spotify-times span")?.textContent;
  await act(() => vi.advanceTimersByTimeAsync(100));
  expect(screen.getByText("Playing on Spotify")).toBeTruthy();
  const start = shownTime();
  await act(() => vi.advanceTimersByTimeAsync(3_000));
  expect([start, shownTime()]).toEqual(["1:01", "1:04"]);

  fireEvent.click(screen.getByLabelText("Pause"));
  await act(() => vi.advanceTimersByTimeAsync(0));
  const paused = shownTime();
  expect(host.callsTo("spotify_control")).toEqual([{ action: "toggle", playing: true }]);
  host.answer({ spotify_now_playing: () => new Promise(() => undefined), spotify_control: "premium" });
  await act(() => vi.advanceTimersByTimeAsync(3_000));
  expect(screen.getByText("Paused on Spotify")).toBeTruthy();
  expect(shownTime()).toBe(paused);

  fireEvent.click(screen.getByLabelText("Play"));
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(shownToasts()).toEqual([
    ["Needs Spotify Premium", "Spotify only lets Premium accounts control playback from other apps."],
  ]);
});

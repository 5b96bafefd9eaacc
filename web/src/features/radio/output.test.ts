import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { STATION_STALL_MS, RadioOutput } from "./output";
import { createRadioPlayer } from "./player";
import { link, serveRadio } from "./testing";

class FakeNode {
  gain = { value: 1 };
  frequencyBinCount = 1024;
  connect = (next: FakeNode) => next;
  getByteFrequencyData = (levels: Uint8Array) => levels.fill(110);
}

class FakeAudioContext {
  sampleRate = 44_100;
  destination = new FakeNode();
  createAnalyser = () => new FakeNode();
  createGain = () => new FakeNode();
  createMediaElementSource = () => new FakeNode();
  resume = () => Promise.resolve();
  close = () => Promise.resolve();
}

/** The elements in the order they were told to play. */
let played: HTMLMediaElement[] = [];
const setPaused = (element: HTMLMediaElement, paused: boolean) =>
  Object.defineProperty(element, "paused", { value: paused, configurable: true });
const times = new WeakMap<HTMLMediaElement, number>();

beforeEach(() => {
  localStorage.clear();
  played = [];
  vi.stubGlobal("AudioContext", FakeAudioContext);
  vi.spyOn(HTMLMediaElement.prototype, "play").mockImplementation(function (this: HTMLMediaElement) {
    setPaused(this, false);
    played.push(this);
    return Promise.resolve();
  });
  vi.spyOn(HTMLMediaElement.prototype, "pause").mockImplementation(function (this: HTMLMediaElement) {
    setPaused(this, true);
  });
  vi.spyOn(HTMLMediaElement.prototype, "load").mockImplementation(() => undefined);
  vi.spyOn(HTMLMediaElement.prototype, "currentTime", "get").mockImplementation(function (this: HTMLMediaElement) {
    return times.get(this) ?? 0;
  });
  vi.spyOn(HTMLMediaElement.prototype, "currentTime", "set").mockImplementation(function (this: HTMLMediaElement, t) {
    times.set(this, t);
  });
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function radioWith(stored: object = {}) {
  const host = serveRadio(fakeHost(), stored).fail("radio_metadata", "No song.");
  const player = createRadioPlayer();
  const output = new RadioOutput(player);
  player.onState((state) => output.follow(state));
  return { host, player };
}

test("a station that stays silent for 12 s is reported, and one that plays is not", async () => {
  vi.useFakeTimers();
  const { player } = radioWith();
  await player.command({ cmd: "mix", gain: 0.5 });
  await player.command({ cmd: "play", station: "salad" });
  const [station] = played;
  expect(station?.volume).toBeCloseTo(0.18);
  await vi.advanceTimersByTimeAsync(STATION_STALL_MS - 1);
  expect((await player.state()).playing).toBe(true);
  await vi.advanceTimersByTimeAsync(1);
  expect(await player.state()).toMatchObject({
    playing: false,
    problem: "This station didn't start. Try again or open the provider.",
  });
  expect(station?.hasAttribute("src")).toBe(false);

  await player.command({ cmd: "play", station: "rock" });
  played.at(-1)?.dispatchEvent(new Event("playing"));
  await vi.advanceTimersByTimeAsync(STATION_STALL_MS);
  expect(await player.state()).toMatchObject({ playing: true, problem: null });
});

test("a queue of one on repeat plays its song again once it ends", async () => {
  const { player } = radioWith({ queue: [link("only")], repeat: "all" });
  await player.command({ cmd: "queuePlay", index: 0 });
  await vi.waitFor(() => expect(played).toHaveLength(1));
  const [song] = played as [HTMLMediaElement];
  song.currentTime = 180;
  setPaused(song, true);
  song.dispatchEvent(new Event("ended"));
  await vi.waitFor(() => expect(played).toHaveLength(2));
  expect([played[1], song.currentTime]).toEqual([song, 0]);
});

test("a song that refuses to be measured plays plainly, without bands and without a complaint", async () => {
  const { host, player } = radioWith({ queue: [link("elsewhere")] });
  await player.command({ cmd: "queuePlay", index: 0 });
  await vi.waitFor(() => expect(played).toHaveLength(1));
  const [measured] = played as [HTMLMediaElement];
  expect(measured.crossOrigin).toBe("anonymous");
  measured.dispatchEvent(new Event("error"));
  await vi.waitFor(() => expect(played).toHaveLength(2));
  const plain = played[1]!;
  expect([plain.crossOrigin, plain.src, measured.hasAttribute("src")]).toEqual([null, link("elsewhere").src, false]);
  plain.dispatchEvent(new Event("playing"));
  await vi.waitFor(async () => expect(await player.state()).toMatchObject({ problem: null, analysed: false }));
  expect(host.callsTo("radio_game_bands").at(-1)).toEqual({ bands: null });
});

test("a pause and a play from outside the page, as by the desktop's media keys, become the radio's own", async () => {
  const { host, player } = radioWith({ queue: [link("song")] });
  await player.command({ cmd: "queuePlay", index: 0 });
  await vi.waitFor(() => expect(played).toHaveLength(1));
  const [song] = played as [HTMLMediaElement];

  setPaused(song, true);
  song.dispatchEvent(new Event("pause"));
  await vi.waitFor(async () => expect((await player.state()).playing).toBe(false));
  expect(host.callsTo("radio_game_state").at(-1)).toMatchObject({ state: { playing: false } });

  setPaused(song, false);
  song.dispatchEvent(new Event("play"));
  await vi.waitFor(async () => expect((await player.state()).playing).toBe(true));
  expect(host.callsTo("radio_game_state").at(-1)).toMatchObject({ state: { playing: true } });
  expect(played).toHaveLength(1);
});

test("the page's own pause and the end of a song are not taken for the desktop's", async () => {
  const { player } = radioWith({ queue: [link("first"), link("second")] });
  await player.command({ cmd: "queuePlay", index: 0 });
  await vi.waitFor(() => expect(played).toHaveLength(1));
  const [song] = played as [HTMLMediaElement];
  Object.defineProperty(song, "ended", { value: true, configurable: true });
  setPaused(song, true);
  song.dispatchEvent(new Event("pause"));
  song.dispatchEvent(new Event("ended"));
  await vi.waitFor(() => expect(played).toHaveLength(2));
  expect(await player.state()).toMatchObject({ playing: true, track: { id: link("second").id } });

  await player.command({ cmd: "stop" });
  song.dispatchEvent(new Event("pause"));
  await player.command({ cmd: "toggle" });
  expect((await player.state()).playing).toBe(true);
});

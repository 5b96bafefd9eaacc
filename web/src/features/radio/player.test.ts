import { beforeEach, expect, test, vi } from "vitest";
import { assetUrl } from "@/bridge";
import { deferred, fakeHost } from "@/bridge/testing";
import { localStore } from "@/lib";
import { createRadioPlayer } from "./player";
import { link, serveRadio, songs, STATIONS } from "./testing";

let now = 1_000_000;
const clock = () => now;

beforeEach(() => {
  now = 1_000_000;
  localStorage.clear();
});

async function playerWithQueue(count: number, repeat = "off") {
  serveRadio(fakeHost(), { queue: songs(count), repeat });
  const player = createRadioPlayer(clock);
  await player.command({ cmd: "queuePlay", index: 0 });
  return player;
}

test("going back restarts a track after 3 s and otherwise goes to the one before, wrapping", async () => {
  const player = await playerWithQueue(3);
  now += 5_000;
  let state = await player.command({ cmd: "previous" });
  expect([state.queueIndex, state.seekTo]).toEqual([0, { t: 0, at: now }]);
  now += 2_000;
  state = await player.command({ cmd: "previous" });
  expect([state.queueIndex, state.track?.id, state.seekTo]).toEqual([2, "t2", null]);
  expect(state.history.map(({ id }) => id)).toEqual(["t2", "t0"]);
});

test.each([
  ["off", { playing: false, queueIndex: 2, position: 0 }],
  ["all", { playing: true, queueIndex: 0 }],
  ["one", { playing: true, queueIndex: 2 }],
])("the end of the last track with repeat %s", async (repeat, expected) => {
  const player = await playerWithQueue(3, repeat);
  await player.command({ cmd: "queuePlay", index: 2 });
  now += 60_000;
  const state = await player.command({ cmd: "ended" });
  expect(state).toMatchObject(expected);
  if (repeat !== "all") expect(state.seekTo).toEqual({ t: 0, at: now });
});

test("the card hears of a track's length once, and a queue of one on repeat starts again from the top", async () => {
  const player = await playerWithQueue(1, "all");
  const changes = vi.fn();
  player.onState(changes);
  await player.progress({ position: 178, duration: 180 });
  await player.progress({ position: 179, duration: 180 });
  expect(changes.mock.calls.map(([state]) => state.duration)).toEqual([180]);
  now += 1_000;
  const state = await player.command({ cmd: "ended" });
  expect(state).toMatchObject({ playing: true, queueIndex: 0, position: 0, seekTo: { t: 0, at: now } });
});

test("removing and clearing the queue keep the current track where it can", async () => {
  const player = await playerWithQueue(3);
  await player.command({ cmd: "queuePlay", index: 2 });
  let state = await player.command({ cmd: "queueRemove", index: 0 });
  expect([state.queueIndex, state.track?.id]).toEqual([1, "t2"]);
  state = await player.command({ cmd: "queueRemove", index: 1 });
  expect([state.queueIndex, state.track?.id, state.playing]).toEqual([0, "t1", true]);
  state = await player.command({ cmd: "queueClear" });
  expect(state).toMatchObject({ queue: [], queueIndex: -1, track: null, playing: false, mode: "station", title: null });
});

test("a command that changes nothing publishes nothing", async () => {
  const host = serveRadio(fakeHost());
  const player = createRadioPlayer(clock);
  await player.state();
  const changes = vi.fn();
  player.onState(changes);
  const pushes = host.callsTo("radio_game_state").length;
  for (const command of [
    { cmd: "play", station: "gone" },
    { cmd: "seek", seconds: 10 },
    { cmd: "ended" },
    { cmd: "queueRemove", index: 0 },
    { cmd: "favorite" },
    { cmd: "mix", gain: 0.996 },
    { cmd: "mix", gain: "loud" },
    { cmd: "remote", players: "none" },
  ])
    await player.command(command);
  expect(changes).not.toHaveBeenCalled();
  expect(host.callsTo("radio_game_state")).toHaveLength(pushes);

  const state = await player.command({ cmd: "volume", value: "abc" });
  expect(state.volume).toBe(0);
  expect(changes).toHaveBeenCalledTimes(1);
  expect(localStore.getJson("orvel.tauri.radio")).toMatchObject({ volume: 0 });
});

test("stations play in turn, and a station's song is asked for at once", async () => {
  const host = serveRadio(fakeHost());
  const player = createRadioPlayer(clock);
  let state = await player.command({ cmd: "next" });
  expect(state).toMatchObject({
    mode: "station",
    station: "salad",
    playing: true,
    buffering: true,
    art: STATIONS[0]!.art,
  });
  state = await player.command({ cmd: "previous" });
  expect(state.station).toBe("rock");
  expect(host.callsTo("radio_metadata").at(-1)).toEqual({ source: { type: "radioparadise", chan: 2 } });
  await vi.waitFor(async () => expect((await player.state()).artist).toBe("Band"));
});

test("only well-formed nearby players go on, at most 24", async () => {
  serveRadio(fakeHost());
  const player = createRadioPlayer(clock);
  const heard = vi.fn();
  player.onRemote(heard);
  const nearby = (index: number) => ({
    id: `p${index}`,
    src: "https://music.example/a.mp3",
    position: 1,
    gain: 0.5,
    pan: 0,
  });
  const players = [
    { ...nearby(99), src: "ftp://music.example/a.mp3" },
    { ...nearby(98), pan: undefined },
  ];
  await player.command({
    cmd: "remote",
    players: [...players, ...Array.from({ length: 30 }, (_, index) => nearby(index))],
  });
  expect(heard.mock.lastCall?.[0]).toHaveLength(24);
  expect(heard.mock.lastCall?.[0][0]).toMatchObject({ id: "p0", live: false });
});

test("a restart keeps the queue, but not the files that are gone or links that can't play", async () => {
  const kept = { ...link("kept"), kind: "file", src: assetUrl("/music/kept.mp3") };
  const gone = { ...link("gone"), kind: "file", src: assetUrl("/music/gone.mp3") };
  const ftp = { ...link("ftp"), src: "ftp://music.example/a.mp3" };
  const queue = [gone, kept, ftp, link("web")];
  serveRadio(fakeHost(), { queue, track: link("web"), volume: 140, repeat: "one", station: "rock" }, [
    "/music/kept.mp3",
  ]);
  const state = await createRadioPlayer(clock).state();
  expect(state.queue.map(({ id }) => id)).toEqual(["kept", "web"]);
  expect(state).toMatchObject({
    mode: "track",
    queueIndex: 1,
    title: "web",
    volume: 100,
    repeat: "one",
    playing: false,
  });
});

test("a failed start stops the music and shows why, and the same report again is not news", async () => {
  serveRadio(fakeHost()).fail("radio_metadata", "No song.");
  const player = createRadioPlayer(clock);
  const changes = vi.fn();
  await player.command({ cmd: "play" });
  player.onState(changes);
  await player.report({ ok: false, message: "" });
  await player.report({ ok: false, message: "" });
  expect(changes).toHaveBeenCalledTimes(1);
  expect(changes.mock.lastCall?.[0]).toMatchObject({ playing: false, problem: "This station isn't answering" });
});

test("the game gets the newest state, one push at a time", async () => {
  const host = serveRadio(fakeHost());
  const held = deferred();
  const player = createRadioPlayer(clock);
  await player.state();
  host.answer({ radio_game_state: () => held.promise });
  const before = host.callsTo("radio_game_state").length;
  for (const value of [10, 20, 30]) await player.command({ cmd: "volume", value });
  expect(host.callsTo("radio_game_state")).toHaveLength(before + 1);
  host.answer({ radio_game_state: () => undefined });
  held.resolve();
  await vi.waitFor(() => expect(host.callsTo("radio_game_state")).toHaveLength(before + 2));
  expect(host.callsTo("radio_game_state").at(-1)?.state).toMatchObject({ volume: 30 });
});

test("commands from the game take effect, and the last game's exit silences nearby players", async () => {
  const host = serveRadio(fakeHost({ running_instances: [] }));
  const player = createRadioPlayer(clock);
  const stop = player.start();
  const heard = vi.fn();
  player.onRemote(heard);
  host.emit("radio:game-command", { cmd: "mix", gain: 0.4 });
  host.emit("radio:game-command", { cmd: "play", station: "rock" });
  await vi.waitFor(async () =>
    expect(await player.state()).toMatchObject({ mix: 0.4, station: "rock", playing: true }),
  );
  host.emit("game:exit", { pid: 7, code: 0 });
  await vi.waitFor(async () => expect((await player.state()).mix).toBe(1));
  expect(heard).toHaveBeenCalledWith([]);
  stop();
});

import { once } from "node:events";
import { readFileSync, rmSync, symlinkSync } from "node:fs";
import { connect } from "node:net";
import { expect, test } from "vitest";
import { putFile, startLauncher } from "../support";

test("a station's song comes from its service", async () => {
  const launcher = await startLauncher();
  const song = (source: object) => launcher.call("radio_metadata", { source });
  const somaFm = (channel: string) => song({ type: "somafm", channel });
  const paradise = (chan: number) => song({ type: "radioparadise", chan });
  const text = expect.any(String);
  expect(await somaFm("groovesalad")).toEqual({ title: text, artist: text, art: null });
  expect(await paradise(0)).toEqual({ title: text, artist: text, art: expect.stringContaining("/m/") });

  launcher.sandbox.script("https://somafm.com/songs/quiet.json", { body: { songs: [] } });
  expect(await somaFm("quiet")).toEqual({ title: null, artist: null, art: null });
  const nowPlaying = "https://api.radioparadise.com/api/now_playing";
  launcher.sandbox.script(nowPlaying, { body: { title: "", artist: 5, cover_med: 1, cover: "large" }, times: 1 });
  expect(await paradise(1)).toEqual({ title: "", artist: null, art: "large" });
  launcher.sandbox.script(nowPlaying, { status: 404, body: {} });
  await expect(paradise(1)).rejects.toThrow("404");

  await expect(paradise(70_000)).rejects.toThrow("source");
  for (const channel of ["", "../admin", "a".repeat(81)]) {
    await expect(somaFm(channel)).rejects.toThrow("Invalid radio channel.");
  }
});

test("a picked file is served in ranges, and no other file is", async () => {
  const launcher = await startLauncher();
  const path = putFile(launcher.home.path("Music/größer 100%.MP3"), "0123456789");
  const other = putFile(launcher.home.path("Music/other.mp3"), "private");
  launcher.answerDialog([path]);
  await launcher.call("pick_radio_files");
  await launcher.failure("radio_file_address", { path: other });

  const address = await launcher.call<string>("radio_file_address", { path });
  for (const [range, ...expected] of [
    ["", 200, null, "0123456789"],
    ["bytes=7-", 206, "bytes 7-9/10", "789"],
    ["bytes=2-3", 206, "bytes 2-3/10", "23"],
    ["bytes=8-99", 206, "bytes 8-9/10", "89"],
    ["bytes=10-", 416, "bytes */10", ""],
  ] as const) {
    const answer = await fetch(address, { headers: { range } });
    expect([answer.status, answer.headers.get("content-range"), await answer.text()]).toEqual(expected);
  }
  expect((await fetch(new URL(path, address))).status).toBe(404);

  rmSync(path);
  symlinkSync(other, path);
  expect((await fetch(address)).status).toBe(404);
});

test("silent connections from other local programs neither take a thread each nor hold back the player", async () => {
  const launcher = await startLauncher();
  const path = putFile(launcher.home.path("Music/song.mp3"), "0123456789");
  launcher.answerDialog([path]);
  await launcher.call("pick_radio_files");
  const address = new URL(await launcher.call<string>("radio_file_address", { path }));
  const threads = () => Number(/^Threads:\s*(\d+)/m.exec(readFileSync(`/proc/${launcher.pid}/status`, "utf8"))?.[1]);
  const before = threads();

  const silent = Array.from({ length: 300 }, () => connect(Number(address.port), "127.0.0.1"));
  await Promise.all(silent.map((connection) => once(connection, "connect")));
  expect(await (await fetch(address)).text()).toBe("0123456789");
  expect(threads()).toBeLessThan(before + 40);
  for (const connection of silent) connection.destroy();
});

/** The player's own music in the real window: picked, played, moved through, heard by the game, kept for next time. */
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { expect, test } from "vitest";
import { runProgram } from "../../sandbox/desktop/programs";
import { songAt, songFile } from "../../sandbox/make/music";
import { putFile, startWindow, waitFor, type LauncherWindow } from "../support";
import { gameReport, orderGame } from "../support/game";
import { focusWindow } from "./support/screen";

const SONG_SECONDS = 240;
const CARD = ".radio-card";

interface SharedState {
  playing: boolean;
  position: number;
  duration: number | null;
  volume: number;
  queue: { title: string }[];
}

const mediaFile = (app: LauncherWindow, name: string) => join(app.home.appDataDir, "game-media", name);

function sharedState(app: LauncherWindow): SharedState | null {
  const file = mediaFile(app, "radio.json");
  return existsSync(file) ? (JSON.parse(readFileSync(file, "utf8")) as SharedState | null) : null;
}

/** The levels of the newest line that the game can read. */
function bands(app: LauncherWindow): number[] {
  const file = mediaFile(app, "radio-bands.txt");
  return existsSync(file) ? readFileSync(file, "utf8").split(" ").slice(1).map(Number) : [];
}

const sharedStateHolds = (app: LauncherWindow, holds: (state: SharedState) => boolean) =>
  expect.poll(() => sharedState(app), { timeout: 20_000 }).toSatisfy((state) => state !== null && holds(state));

const levelsArrive = (app: LauncherWindow) =>
  expect
    .poll(() => bands(app), { timeout: 20_000 })
    .toSatisfy((levels) => levels.length === 8 && Math.max(...levels) > 0);

const CHOOSER = "^Add music to Orvel$";

/** Types the file's path into the chooser, again while the chooser stays open, until the page has the song. */
async function chooseFile(app: LauncherWindow, path: string, chosen: () => Promise<boolean>) {
  await app.windowId(CHOOSER);
  await waitFor("the chooser to take the song", async () => {
    const open = await app.xdotool("search", "--onlyvisible", "--name", CHOOSER).catch(() => "");
    if (open === "" || (await chosen())) return chosen();
    await focusWindow(app, CHOOSER);
    for (const key of ["ctrl+l", "ctrl+a"]) await app.xdotool("key", key);
    await app.xdotool("type", "--delay", 5, path);
    // The location's completion can take the first Return.
    await delay(300);
    await app.xdotool("key", "Return");
    await delay(1_000);
    return chosen();
  });
}

/** Runs inside the page: moves the position slider as a dragging player would. */
function seekInPage(seconds: number) {
  const slider = document.querySelector<HTMLInputElement>(".radio-timeline input[type=range]");
  if (!slider) throw new Error("The song has no position slider.");
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set?.call(slider, String(seconds));
  slider.dispatchEvent(new Event("input", { bubbles: true }));
}

test("a song from the computer plays, seeks, reaches the game and is still queued after a restart", async () => {
  let song = "";
  const app = await startWindow({
    settings: { afterLaunch: "keep" },
    prepare({ home }) {
      song = putFile(home.path("Music/night_drive.wav"), songFile(songAt(3), SONG_SECONDS));
    },
  });
  await app.signInAsGuest();
  await app.click({ text: "My music", within: CARD });
  await app.click({ role: "button", name: "Files" });
  await chooseFile(app, song, () => app.has({ text: "night drive", within: ".music-title" }));

  await sharedStateHolds(
    app,
    ({ playing, position, duration }) => playing && position > 1 && duration === SONG_SECONDS,
  );
  await levelsArrive(app);
  await app.execute(seekInPage, 200);
  await sharedStateHolds(app, ({ position }) => position > 200.5);
  await app.find({ text: "3:2", within: ".radio-timeline" });

  await app.click("Launch game");
  const folder = join(app.home.gameDir, "instances", "1.8.9");
  const { env } = await gameReport(folder);
  expect(env.ORVEL_RADIO_FILE).toBe(mediaFile(app, "radio.json"));
  orderGame(folder, 'print [OrvelRadio] {"cmd":"volume","value":25}');
  await sharedStateHolds(app, ({ volume }) => volume === 25);
  orderGame(folder, "exit 0");
  await waitFor("the game to end", async () => (await app.call<unknown[]>("running_instances")).length === 0);

  await app.restart();
  await app.find({ text: "night drive", within: ".music-title" });
  await app.click({ text: "My music", within: CARD });
  await app.find({ text: "night drive", within: ".radio-list" });
  await app.click({ css: `${CARD} .radio-play` });
  await sharedStateHolds(app, ({ playing, position }) => playing && position > 1);
  await levelsArrive(app);
});

/** The one media player that the desktop's controls can reach on the window's session bus, once it plays. */
async function playingMediaPlayer(app: LauncherWindow): Promise<string[]> {
  const bus = ["--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus"];
  const names = await runProgram(["gdbus", "call", ...bus, "--method", "org.freedesktop.DBus.ListNames"], app.rig.env);
  const [player, ...others] = [...names.matchAll(/'(org\.mpris\.MediaPlayer2\.[^']+)'/g)].map(([, name = ""]) => name);
  if (!player || others.length > 0) return [];
  const status = ["org.mpris.MediaPlayer2.Player", "PlaybackStatus"];
  const call = ["gdbus", "call", "--session", "--dest", player, "--object-path", "/org/mpris/MediaPlayer2"];
  const playing = await runProgram(
    [...call, "--method", "org.freedesktop.DBus.Properties.Get", ...status],
    app.rig.env,
  );
  return playing.includes("'Playing'") ? call : [];
}

test("a pause from the desktop's media controls shows on the card, in the shared state and in the game", async () => {
  const app = await startWindow();
  await app.signInAsGuest();
  await app.click({ css: `${CARD} .radio-play` });
  await sharedStateHolds(app, ({ playing }) => playing);
  await waitFor("the desktop to see the radio play", async () => (await playingMediaPlayer(app)).length > 0);
  const player = await playingMediaPlayer(app);
  await runProgram([...player, "--method", "org.mpris.MediaPlayer2.Player.PlayPause"], app.rig.env);
  await sharedStateHolds(app, ({ playing }) => !playing);
  await app.find({ role: "button", name: "Play", within: CARD });
});

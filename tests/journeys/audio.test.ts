/** What the radio player needs of the web view, tried with bare audio elements. */
import { expect, test } from "vitest";
import { songAt, songFile } from "../../sandbox/make/music";
import { putFile, startWindow, type LauncherWindow } from "../support";

interface Playback {
  time: number;
  duration: number;
  level: number;
  error?: string;
}
type Probed = typeof window & { playback(): Playback };

/** Runs inside the page. Only a local track is analysed, as in the radio player. */
function playInPage(src: string, startAt: number | null) {
  const audio = Object.assign(new Audio(), startAt === null ? { src } : { crossOrigin: "anonymous", src });
  const context = new AudioContext();
  const analyser = context.createAnalyser();
  if (startAt === null) {
    void audio.play();
  } else {
    context.createMediaElementSource(audio).connect(analyser).connect(context.destination);
    audio.addEventListener("canplay", () => (audio.currentTime = startAt), { once: true });
    audio.addEventListener("seeked", () => void audio.play());
    void context.resume();
  }
  (window as Probed).playback = () => {
    const levels = new Uint8Array(analyser.frequencyBinCount);
    analyser.getByteFrequencyData(levels);
    return {
      time: audio.currentTime,
      duration: audio.duration,
      level: Math.max(...levels),
      error: audio.error?.message,
    };
  };
}

function expectPlayback(app: LauncherWindow, holds: (playback: Playback) => boolean) {
  return expect.poll(() => app.execute(() => (window as Probed).playback()), { timeout: 20_000 }).toSatisfy(holds);
}

test("a stored track plays from its middle with measured levels, and a station streams", async () => {
  const app = await startWindow({
    prepare({ home }) {
      const song = putFile(home.path("Music/größer 100%.wav"), songFile(songAt(0), 240));
      putFile(`${home.appDataDir}/radio-files.json`, JSON.stringify([song]));
    },
  });
  const [path] = await app.call<string[]>("restore_radio_files");
  await app.execute(playInPage, await app.call<string>("radio_file_address", { path }), 200);
  await expectPlayback(app, ({ time, duration, level }) => time > 200.5 && Math.round(duration) === 240 && level > 0);

  const { stations } = await (await fetch(`${app.sandbox.apiBase}/api/v1/radio/stations`)).json();
  await app.execute(playInPage, stations[0].stream, null);
  await expectPlayback(app, ({ time }) => time > 0.5);
});

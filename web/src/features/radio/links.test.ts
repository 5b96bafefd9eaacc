import { afterEach, expect, test, vi } from "vitest";
import { checkStreamUrl } from "./links";

afterEach(() => vi.restoreAllMocks());

const answer = (type: string) =>
  vi.spyOn(globalThis, "fetch").mockResolvedValue(new Response(null, { headers: { "content-type": type } }));

test.each([
  ["not a link", "That doesn't look like a link"],
  ["ftp://music.example/a.mp3", "Only http and https links can play"],
  ["https://me:secret@music.example/a.mp3", "Links with a password inside can't play"],
  [
    "https://m.youtube.com/watch?v=1",
    "YouTube links can't play in the game: YouTube doesn't let apps take the audio. Open it in your browser.",
  ],
  [
    "https://youtu.be/1",
    "YouTube links can't play in the game: YouTube doesn't let apps take the audio. Open it in your browser.",
  ],
  [
    "https://open.spotify.com/track/1",
    "Spotify songs can't play in the game: Spotify only streams in its own app. Keep it playing there.",
  ],
  [
    "https://spoti.fi/1",
    "Spotify songs can't play in the game: Spotify only streams in its own app. Keep it playing there.",
  ],
  [
    "https://music.apple.com/a",
    "That site's songs only play on its own page or app. Use a direct link to an audio file or stream.",
  ],
  [
    "https://www.twitch.tv/a",
    "That site's songs only play on its own page or app. Use a direct link to an audio file or stream.",
  ],
])("%s is refused before anything is asked", async (text, reason) => {
  const fetched = answer("audio/mpeg");
  expect(await checkStreamUrl(text)).toEqual({ ok: false, reason });
  expect(fetched).not.toHaveBeenCalled();
});

test("a link to a page is refused, and one that can't be asked is taken", async () => {
  answer("Text/HTML; charset=utf-8");
  expect(await checkStreamUrl("https://music.example/song.mp3")).toMatchObject({ ok: false });
  vi.spyOn(globalThis, "fetch").mockRejectedValue(new DOMException("Timed out", "TimeoutError"));
  expect(await checkStreamUrl(" https://notyoutube.com/late_night--mix.flac ")).toEqual({
    ok: true,
    url: "https://notyoutube.com/late_night--mix.flac",
    title: "late night mix",
  });
  answer("audio/mpeg");
  expect(await checkStreamUrl("https://Stream.Example/")).toMatchObject({ ok: true, title: "stream.example" });
});

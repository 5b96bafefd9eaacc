/** Gentle generated music, as 16-bit mono WAV. */
import { setTimeout as sleep } from "node:timers/promises";
import { seededRandom } from "./digest";
import { drawScenery } from "./scenery";
import { Picture } from "./picture";

const SAMPLE_RATE = 22_050;
const BYTES_PER_SECOND = SAMPLE_RATE * 2;
const NOTES_PER_SECOND = 2;
const PENTATONIC_STEPS = [0, 3, 5, 7, 10, 12, 15];
/** What a stream announces as its length: over twelve hours. */
const ENDLESS_BYTES = 0x7fff0000;
/** Like a real station, a stream starts with a burst that fills the player's buffer. */
const BURST_SECONDS = 20;

export interface Song {
  title: string;
  artist: string;
}

/** Plucked notes over a low drone, a second at a time, always the same for one seed. */
function melody(seed: string): () => Buffer {
  const random = seededRandom(seed);
  const root = Math.round(100 + random() * 40) * 2;
  const noteSamples = SAMPLE_RATE / NOTES_PER_SECOND;
  const tone = (pitch: number, sample: number) => Math.sin((2 * Math.PI * pitch * sample) / SAMPLE_RATE);
  const nextPitch = () => root * 2 ** ((PENTATONIC_STEPS[Math.floor(random() * PENTATONIC_STEPS.length)] ?? 0) / 12);
  return () => {
    const second = Buffer.alloc(BYTES_PER_SECOND);
    const pitches = Array.from({ length: NOTES_PER_SECOND }, nextPitch);
    for (let sample = 0; sample < SAMPLE_RATE; sample++) {
      const age = (sample % noteSamples) / noteSamples;
      const pluck = Math.min(1, age * 50) * (1 - age) ** 2;
      const pitch = pitches[Math.floor(sample / noteSamples)] ?? root;
      second.writeInt16LE(Math.round(7000 * pluck * tone(pitch, sample) + 1500 * tone(root / 2, sample)), sample * 2);
    }
    return second;
  };
}

function chunkHead(id: string, size: number): Buffer {
  const head = Buffer.alloc(8, id);
  head.writeUInt32LE(size, 4);
  return head;
}

function chunk(id: string, ...parts: Buffer[]): Buffer {
  const body = Buffer.concat(parts);
  return Buffer.concat([chunkHead(id, body.length), body, Buffer.alloc(body.length % 2)]);
}

function wavHead(dataBytes: number, tags: Buffer = Buffer.alloc(0)): Buffer {
  const format = Buffer.alloc(16);
  format.writeUInt16LE(1, 0); // PCM
  format.writeUInt16LE(1, 2); // channels
  format.writeUInt32LE(SAMPLE_RATE, 4);
  format.writeUInt32LE(BYTES_PER_SECOND, 8);
  format.writeUInt16LE(2, 12); // bytes per frame
  format.writeUInt16LE(16, 14); // bits per sample
  const inner = Buffer.concat([Buffer.from("WAVE"), chunk("fmt ", format), tags, chunkHead("data", dataBytes)]);
  return Buffer.concat([chunkHead("RIFF", inner.length + dataBytes), inner]);
}

/** A whole file, tagged with its title and artist. */
export function songFile({ title, artist }: Song, seconds: number): Buffer {
  const tag = (id: string, text: string) => chunk(id, Buffer.from(`${text}\0`));
  const tags = chunk("LIST", Buffer.from("INFO"), tag("INAM", title), tag("IART", artist));
  return Buffer.concat([wavHead(seconds * BYTES_PER_SECOND, tags), ...Array.from({ length: seconds }, melody(title))]);
}

/** A live stream, sent at the pace at which it plays. */
export async function* liveMusic(seed: string): AsyncGenerator<Buffer> {
  const nextSecond = melody(seed);
  const startedAt = Date.now();
  yield wavHead(ENDLESS_BYTES);
  for (let second = 0; ; second++) {
    await sleep(Math.max(0, startedAt + (second - BURST_SECONDS) * 1000 - Date.now()), undefined, { ref: false });
    yield nextSecond();
  }
}

/** A square picture for an album or a station. */
export function coverArt(seed: string): Buffer {
  const scenery = drawScenery(seed, undefined, 2);
  const left = Math.floor((scenery.width - scenery.height) / 2);
  return new Picture(scenery.height, scenery.height, (x, y) => scenery.get(left + x, y)).png();
}

export const SONGS: readonly [Song, ...Song[]] = [
  { title: "Lanterns on the Lake", artist: "Moss & Ember" },
  { title: "Slow Minecart", artist: "The Deepslate Trio" },
  { title: "Rain on Birch Leaves", artist: "Ada Fernwood" },
  { title: "Copper Skies", artist: "Night Ferry" },
  { title: "Far from Spawn", artist: "Juniper Vale" },
];

/** The list goes round in both directions. */
export const songAt = (index: number): Song => SONGS.at(index % SONGS.length) ?? SONGS[0];

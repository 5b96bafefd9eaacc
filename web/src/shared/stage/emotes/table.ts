import { bake, type Clip } from "./clips/clip";
import { celebrations } from "./clips/celebrations";
import { dances } from "./clips/dances";
import { gestures } from "./clips/gestures";
import { grooves } from "./clips/grooves";
import { moods } from "./clips/moods";
import { scenes } from "./clips/scenes";
import type { EmoteRecord } from "./record";

const clips = new Map<string, Clip>(
  Object.entries({ ...gestures, ...celebrations, ...moods, ...scenes, ...dances, ...grooves }),
);

/** The catalogue names an emote by its id, with or without this prefix. */
const PREFIX = /^emote-/;

export function findEmote(id: string): EmoteRecord | undefined {
  const bareId = id.replace(PREFIX, "");
  const clip = clips.get(bareId);
  return clip && bake(bareId, clip);
}

export function emoteInfo(id: string): { loop: boolean; duration: number } | undefined {
  const clip = clips.get(id.replace(PREFIX, ""));
  return clip && { loop: clip.loop ?? false, duration: clip.duration };
}

/** Every emote's record, in table order. */
export function emoteTable(): EmoteRecord[] {
  return Array.from(clips, ([id, clip]) => bake(id, clip));
}

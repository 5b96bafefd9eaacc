/** Calls with arguments found from the launcher's own refusals, so that what reaches a command's body can be hostile. */
import { setTimeout as delay } from "node:timers/promises";
import type { Launcher } from "./launcher";

export interface Reply {
  ok?: unknown;
  error?: string;
}

/** Calls a command with anything at all, and keeps its one reply, a value or a sentence, in `replies`. */
export function callInto(replies: Reply[], launcher: Launcher, command: string, args: unknown): Promise<unknown> {
  const index = replies.push({}) - 1;
  return launcher.call(command, args as object).then(
    (ok) => (replies[index] = { ok }),
    (error: Error) => (replies[index] = { error: error.message }),
  );
}

/** Settles when `work` does or when the time is up, whichever comes first. */
export const within = (milliseconds: number, work: Promise<unknown>) => Promise.race([work, delay(milliseconds)]);

/** Where a text goes in a shape; each hostile text takes its place in turn. */
const TEXT = "\u0001text";
/** What a slot of the arguments may be, the likeliest first. */
const CANDIDATES: unknown[] = [TEXT, 1, true, [TEXT], {}];
const MAX_PROBES = 40;
/** A probe that takes longer got past the decoding, and waits for something. */
const PROBE_MS = 5_000;

/** The refusal of the arguments themselves; nothing once they have been decoded, or when the call takes long. */
async function argumentRefusal(launcher: Launcher, command: string, args: object): Promise<string | undefined> {
  const replies: Reply[] = [];
  await within(PROBE_MS, callInto(replies, launcher, command, args));
  const error = replies[0]?.error;
  return error?.startsWith("invalid args") ? error : undefined;
}

/**
 * Arguments that get past the decoding, found slot by slot from the refusals, which name the missing key or field:
 * what reaches the command's body is then hostile too. Nothing when no shape is found.
 */
export async function acceptedShape(launcher: Launcher, command: string): Promise<Record<string, unknown> | undefined> {
  const args: Record<string, unknown> = {};
  let put: (value: unknown) => void = () => {};
  let tried = 0;
  let opened = "";
  for (let probe = 0; probe < MAX_PROBES; probe++) {
    const error = await argumentRefusal(launcher, command, args);
    if (error === undefined) return args;
    const key = /^invalid args `([^`]*)`/.exec(error)?.[1] ?? "";
    const field = /: missing field `([^`]*)`/.exec(error)?.[1];
    const slot = error.includes("missing required key") ? key : field !== undefined ? `${key}.${field}` : undefined;
    // A slot that stays missing lies deeper than these shapes go.
    if (slot !== undefined && slot === opened) return undefined;
    if (slot !== undefined && slot === key) {
      put = (value) => (args[key] = value);
    } else if (slot !== undefined && field !== undefined && typeof args[key] === "object") {
      const record = args[key] as Record<string, unknown>;
      put = (value) => (record[field] = value);
    }
    tried = slot === undefined ? tried + 1 : 0;
    opened = slot ?? opened;
    if (tried >= CANDIDATES.length) return undefined;
    put(structuredClone(CANDIDATES[tried]));
  }
  return undefined;
}

/** A text that the checks of most slots let through, so that the one hostile slot is the one that counts. */
export const PLAIN_TEXT = "1.20.1";

/** The shape with each hostile text in every place where a text goes, and then in each place alone. */
export function shapedArguments(shape: object | undefined, values: unknown[]): unknown[] {
  if (!shape) return [];
  const json = JSON.stringify(shape);
  const slots = json.split(JSON.stringify(TEXT)).length - 1;
  const filled = (text: (slot: number) => string) => {
    let slot = 0;
    return JSON.parse(json, (_, value) => (value === TEXT ? text(slot++) : value));
  };
  const texts = values.filter((value): value is string => typeof value === "string");
  const alone = slots > 1 ? [...Array(slots).keys()] : [];
  return texts.flatMap((text) => [
    filled(() => text),
    ...alone.map((hostile) => filled((slot) => (slot === hostile ? text : PLAIN_TEXT))),
  ]);
}

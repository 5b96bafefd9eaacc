/** What leaves the launcher about a crash: the automatic report's fields and the support ticket's text. */
import type { GpuSummary } from "@/bridge";
import { cutText, lastCharacters } from "@/lib";
import type { CrashReason } from "./diagnosis";
import { redactLog } from "./redaction";

const MAX_SIGNATURE = 400;
const MAX_TITLE = 160;
const FRAME_LINES = 11;
const LEAD_BEFORE_ERROR = 300;
export const SAMPLE_LENGTH = 3500;
export const SHOWN_LENGTH = 6000;
const MAX_MOD_LIST = 400;
const MAX_TICKET_BODY = 4900;

const THROWABLE = /\b[\w$]+(?:\.[\w$]+)+(?:Exception|Error)\b/;
const WARNING = /\bWARN\b/;
const LINE_PREFIX = /^\s*(?:\[[^\]\n]*\]\s*(?:\[[^\]\n]*\]\s*)?)?(?:\([^)\n]*\)\s*)?/;
const OWN_FRAME = /^\s*at (?:gg\.orvel|net\.minecraft|com\.mojang|org\.spongepowered)/;
const FIRST_ERROR = /Exception|Error:|Caused by/;

export interface CrashSignature {
  signature: string;
  title: string;
}

/** The first error line and the first frame of the game's own code under it: the same crash gives the same text. */
export function crashSignature(log: string): CrashSignature | null {
  const lines = log.split("\n");
  const at = lines.findIndex((line) => THROWABLE.test(line) && !WARNING.test(line));
  if (at < 0) return null;
  const title = (lines[at] ?? "").replace(LINE_PREFIX, "").trim();
  const frame = lines.slice(at + 1, at + 1 + FRAME_LINES).find((line) => OWN_FRAME.test(line)) ?? "";
  return {
    signature: cutText(`${title} ${frame.trim()}`.trim(), MAX_SIGNATURE),
    title: cutText(title, MAX_TITLE),
  };
}

/**
 * The end of the log from the line that holds a little before its first error, redacted. Redacted before it is cut,
 * so that no cut can leave half a secret without the word that gave it away.
 */
export function logExcerpt(log: string, length: number): string {
  const redacted = redactLog(log);
  const error = redacted.search(FIRST_ERROR);
  const lead = Math.max(0, error - LEAD_BEFORE_ERROR);
  const from = error > 0 ? redacted.lastIndexOf("\n", lead - 1) + 1 : 0;
  return lastCharacters(redacted.slice(from), length);
}

interface Machine {
  version: string;
  launcher: string;
  platform: string;
  gpu: GpuSummary | undefined;
  mods: { id: string; version: string }[];
}

function graphicsLine(gpu: GpuSummary | undefined): string {
  if (!gpu) return "Graphics: Unknown";
  let line = `Graphics: ${gpu.name}`;
  if (gpu.driver) line += ` driver ${gpu.driver}`;
  if (gpu.basicOnly) line += " (basic display driver only)";
  if (gpu.remote) line += ", Remote Desktop";
  if (gpu.hybrid) line += ", two GPUs";
  return line;
}

function modsLine(mods: Machine["mods"]): string {
  if (mods.length === 0) return "Mods added: none";
  return `Mods added: ${cutText(mods.map(({ id, version }) => `${id} ${version}`).join(", "), MAX_MOD_LIST)}`;
}

/** In English, for the support team. The log is cut from its start, since the end says most about a crash. */
export function ticketBody(code: number, shownLog: string, reason: CrashReason | null, machine: Machine): string {
  const facts = [
    `The game crashed (exit code ${code}).`,
    `Version: ${machine.version} · Launcher ${machine.launcher} · ${machine.platform}`,
    graphicsLine(machine.gpu),
    modsLine(machine.mods),
    ...(reason ? [`Launcher's guess: ${reason.title}`] : []),
  ];
  const head = `${facts.join("\n")}\n\nLast lines of the log (tokens, emails and personal paths removed):\n`;
  return head + lastCharacters(shownLog, MAX_TICKET_BODY - head.length);
}

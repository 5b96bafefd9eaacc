import { createEmitter, isObject, isTextList, MINUTE } from "@/lib";
import { apiRequest, invoke } from "../invoke";
import type { ModPolicy } from "../types";

const POLICY_LIFETIME_MS = 5 * MINUTE;

let cached: { at: number; policy: ModPolicy } | undefined;

/** Told the names of the mods that were turned off before a launch. */
export const blockedOff = createEmitter<string[]>();

function parsePolicy(body: unknown): ModPolicy {
  if (isObject(body)) {
    const { blocked = [], approved = [] } = body;
    if (isTextList(blocked) && isTextList(approved)) return { blocked, approved };
  }
  throw new Error("The mod policy response was invalid.");
}

export async function readModPolicy(): Promise<ModPolicy> {
  if (cached && Date.now() - cached.at < POLICY_LIFETIME_MS) return cached.policy;
  const { ok, status, body } = await apiRequest("GET", "/api/v1/mods/policy");
  if (!ok) throw new Error(`Mod policy request failed (${status}).`);
  cached = { at: Date.now(), policy: parsePolicy(body) };
  return cached.policy;
}

export async function turnOffBlockedMods(version: string) {
  const blocked = new Set((await readModPolicy()).blocked.map((id) => id.toLowerCase()));
  const installed = await invoke("mods_list", { version });
  const turnedOff: string[] = [];
  try {
    for (const mod of installed.filter(({ enabled, id }) => enabled && blocked.has(id.toLowerCase()))) {
      await invoke("mods_toggle", { version, file: mod.file, enabled: false });
      turnedOff.push(mod.name);
    }
  } finally {
    if (turnedOff.length > 0) blockedOff.emit(turnedOff);
  }
}

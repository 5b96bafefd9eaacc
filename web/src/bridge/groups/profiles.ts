/** Launch profiles. The pages own the whole model; the native launch only reads the active one. */
import { clamp, cutText } from "@/lib";
import { invoke } from "../invoke";
import type { LaunchProfile, LaunchProfileInput, Settings } from "../types";
import { settings } from "./settings";

export const MAX_PROFILE_NAME_LENGTH = 32;
export const PROFILE_RANGES = {
  memoryMb: { min: 1024, max: 32768 },
  width: { min: 640, max: 7680 },
  height: { min: 480, max: 4320 },
};

const MAX_PROFILES = 20;
const MAX_JVM_ARGS_LENGTH = 4096;
const MAX_JVM_ARGS = 40;
const INSTANCE_ID = /^[\w.-]{1,80}$/;

function numberField(input: LaunchProfileInput, field: keyof typeof PROFILE_RANGES): number | undefined {
  const value = input[field];
  if (value == null || value === "") return undefined;
  const number = Number(value);
  if (!Number.isFinite(number)) throw new Error("Profile numbers must be valid.");
  return clamp(Math.round(number), PROFILE_RANGES[field].min, PROFILE_RANGES[field].max);
}

function jvmArgsField(input: LaunchProfileInput): string | undefined {
  const text = String(input.jvmArgs ?? "").trim();
  if (text.length > MAX_JVM_ARGS_LENGTH || text.split(/\s+/).length > MAX_JVM_ARGS) {
    throw new Error("Too many or overly long Java arguments.");
  }
  return text || undefined;
}

export function normalizeProfile(input: LaunchProfileInput): LaunchProfile {
  const name = cutText(String(input.name ?? "").trim(), MAX_PROFILE_NAME_LENGTH);
  if (!name) throw new Error("Give the profile a name.");
  const version = String(input.version ?? "");
  if (!INSTANCE_ID.test(version) || version.includes("..")) throw new Error("Choose a valid Minecraft version.");
  return {
    id: input.id || crypto.randomUUID(),
    name,
    version,
    memoryMb: numberField(input, "memoryMb"),
    width: numberField(input, "width"),
    height: numberField(input, "height"),
    fullscreen: input.fullscreen === undefined ? undefined : Boolean(input.fullscreen),
    jvmArgs: jvmArgsField(input),
  };
}

export function launchProfilesOf({ launchProfiles }: Settings): LaunchProfile[] {
  return Array.isArray(launchProfiles) ? launchProfiles : [];
}

const readProfiles = () => settings.get().then(launchProfilesOf);

function findProfile(list: LaunchProfile[], id: string): LaunchProfile {
  const profile = list.find((listed) => listed.id === id);
  if (!profile) throw new Error("That profile doesn't exist.");
  return profile;
}

function requireRoom(list: LaunchProfile[]) {
  if (list.length >= MAX_PROFILES) throw new Error("You can have up to 20 profiles.");
}

async function store(list: LaunchProfile[], saved: LaunchProfile) {
  await settings.set({ launchProfiles: list });
  return { profiles: list, saved };
}

async function save(input: LaunchProfileInput) {
  const list = await readProfiles();
  const index = list.findIndex((profile) => profile.id === input.id);
  const isNew = index < 0;
  if (isNew) requireRoom(list);
  const saved = normalizeProfile(isNew ? { ...input, id: undefined } : input);
  return store(isNew ? [...list, saved] : list.with(index, saved), saved);
}

async function duplicate(id: string) {
  const list = await readProfiles();
  const original = findProfile(list, id);
  requireRoom(list);
  const name = cutText(`${original.name} copy`, MAX_PROFILE_NAME_LENGTH);
  const copy = { ...original, id: crypto.randomUUID(), name };
  return store([...list, copy], copy);
}

async function remove(id: string) {
  const current = await settings.get();
  const remaining = launchProfilesOf(current).filter((profile) => profile.id !== id);
  const patch: Partial<Settings> = { launchProfiles: remaining };
  if (current.activeLaunchProfile === id) patch.activeLaunchProfile = null;
  await settings.set(patch);
  return { profiles: remaining };
}

/** Null turns the active profile off. */
async function activate(id: string | null): Promise<{ active: string | null; version: string | null }> {
  if (id === null) {
    await settings.set({ activeLaunchProfile: null });
    return { active: null, version: null };
  }
  const { version } = findProfile(await readProfiles(), id);
  await settings.set({ activeLaunchProfile: id, lastVersion: version });
  return { active: id, version };
}

export const profiles = {
  shortcut: (id: string) => invoke("launch_shortcut", { profile: id }),
  save,
  duplicate,
  remove,
  activate,
};

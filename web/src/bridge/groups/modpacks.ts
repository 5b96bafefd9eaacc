/** The maker's official modpacks, and the small share file in which players pass on their own. */
import { cutText, isObject, isTextList, KIB, offerDownload, parseJson, pickFiles } from "@/lib";
import { apiRequest, invoke } from "../invoke";
import type { OfficialModpack, SharedModpack } from "../types";

const SHARE_FORMAT = 1;
const MAX_SHARE_BYTES = 256 * KIB;
const MAX_SHARED_MODS = 500;
const MAX_PROJECTS = 40;
const MAX_NAME_LENGTH = 24;
const PROJECT_ID = /^[\w-]{2,64}$/;

interface SharedMod {
  file: string;
  project?: string | null;
}

/** A mod's file name without the ending that turns it off. */
export function modBaseName(file: string): string {
  return file.replace(/\.disabled$/i, "");
}

function isOfficialModpack(pack: unknown): pack is OfficialModpack {
  if (!isObject(pack)) return false;
  const { id, name, description, accent, loader = "", mods } = pack;
  return isTextList([id, name, description, accent, loader]) && isTextList(mods);
}

export async function officialModpacks(): Promise<OfficialModpack[]> {
  const { ok, status, body } = await apiRequest("GET", "/api/v1/mods/packs");
  if (!ok) throw new Error(`Orvel modpacks request failed (${status}).`);
  if (!isObject(body) || !Array.isArray(body.packs)) throw new Error("The Orvel modpacks response was invalid.");
  return body.packs.filter(isOfficialModpack);
}

/** Offers the modpack as a download and answers the file's name. */
export async function exportModpack(version: string, name: string): Promise<string> {
  const [profiles, installed] = await Promise.all([
    invoke("mods_profiles", { version }),
    invoke("mods_list", { version }),
  ]);
  const files = Object.hasOwn(profiles, name) ? profiles[name] : undefined;
  if (!files) throw new Error("That modpack doesn't exist.");

  const mods = files.map((file) => {
    const mod = installed.find((entry) => modBaseName(entry.file) === modBaseName(file));
    return { file, id: mod?.id ?? "", project: mod?.project ?? null };
  });
  const text = JSON.stringify({ format: SHARE_FORMAT, name, version, mods }, null, 2);
  const fileName = `${name.replace(/[^\p{L}\p{N}_ -]/gu, "") || "modpack"}.orvelpack`;
  offerDownload(fileName, new Blob([text], { type: "application/json" }));
  return fileName;
}

function isSharedModList(mods: unknown): mods is SharedMod[] {
  const isSharedMod = (mod: unknown) => isObject(mod) && isTextList([mod.file, mod.project ?? ""]);
  return Array.isArray(mods) && mods.length <= MAX_SHARED_MODS && mods.every(isSharedMod);
}

function parseShareFile(text: string) {
  const pack = parseJson(text);
  if (!isObject(pack) || pack.format !== SHARE_FORMAT || typeof pack.name !== "string" || !isSharedModList(pack.mods)) {
    throw new Error("That file isn't an Orvel modpack.");
  }
  return { name: cutText(pack.name, MAX_NAME_LENGTH), fromVersion: String(pack.version ?? ""), mods: pack.mods };
}

/** Lets the player choose a share file. Answers null when they cancel. */
export async function readModpack(version: string): Promise<SharedModpack | null> {
  const [chosen] = await pickFiles(".orvelpack,.ulmarpack,.json");
  if (!chosen) return null;
  if (chosen.size > MAX_SHARE_BYTES) throw new Error("That file is too big to be a modpack.");

  const { mods, ...pack } = parseShareFile(await chosen.text());
  const installed = new Set((await invoke("mods_list", { version })).map((mod) => modBaseName(mod.file)));
  const projects = new Set(mods.map((mod) => mod.project ?? "").filter((project) => PROJECT_ID.test(project)));
  const addedByHand = mods.filter((mod) => mod.project == null).map((mod) => mod.file);
  return {
    ...pack,
    projects: [...projects].slice(0, MAX_PROJECTS),
    localPresent: addedByHand.filter((file) => installed.has(file)),
    missing: addedByHand.filter((file) => !installed.has(file)),
  };
}

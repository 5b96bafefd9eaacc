/** Mod jars as the loaders expect them: a descriptor, a manifest, an icon and some classes. */
import { createHash } from "node:crypto";
import { mix, Picture, type Rgba } from "./picture";
import { jar, type ZipEntries } from "./zip";

export interface ModJar {
  id: string;
  /** "old-forge" is Forge before 1.13. Fabric unless given. */
  loader?: "fabric" | "forge" | "neoforge" | "old-forge";
  name?: string;
  version?: string;
  description?: string;
  authors?: string[];
  /** The ids of the mods that it requires. */
  depends?: string[];
  /** A PNG, or null for none. One is drawn from the id unless given. */
  icon?: Uint8Array | null;
  /** How many class files fill the jar. */
  classes?: number;
  /** Writes line breaks and tabs raw inside the strings of a JSON descriptor, as some published mods do. */
  rawControls?: boolean;
}

type Mod = Required<ModJar>;

const ICON_FILE = "icon.png";
const ICON_CELLS = 8;
const ICON_PIXELS = 64;
const CLASS_MAGIC = Buffer.from("cafebabe00000034", "hex");

const noise = (seed: string) => createHash("sha512").update(seed).digest();

/** A mirrored pixel emblem, always the same for the same seed. */
export function modIcon(seed: string): Buffer {
  const bytes = noise(seed);
  const tint: Rgba = [bytes.readUInt8(0), bytes.readUInt8(1), bytes.readUInt8(2), 255];
  const ground = (_: number, y: number) => mix(tint, "#10131c", 0.35 + y * 0.05);
  const inner = ICON_CELLS - 2;
  const emblem = (x: number, y: number) => {
    const cell = bytes.readUInt8(3 + y * inner + Math.min(x, inner - 1 - x));
    return cell % 5 < 3 ? mix(tint, "#ffffff", cell % 2 ? 0.75 : 0.45) : undefined;
  };
  const picture = new Picture(ICON_CELLS, ICON_CELLS, ground).fill(1, 1, inner, inner, emblem);
  return picture.resized(ICON_PIXELS, ICON_PIXELS).png();
}

function fabricDescriptor({ id, name, version, description, authors, depends, icon }: Mod) {
  const required = Object.fromEntries(["fabricloader", ...depends].map((other) => [other, "*"]));
  const iconFile = icon ? ICON_FILE : undefined;
  return { schemaVersion: 1, id, version, name, description, authors, icon: iconFile, depends: required };
}

function forgeDescriptor({ id, name, description, authors, depends, icon, loader }: Mod): string {
  const text = JSON.stringify;
  const requirement = loader === "neoforge" ? 'type = "required"' : "mandatory = true";
  const dependency = (other: string) => [`[[dependencies.${text(id)}]]`, `modId = ${text(other)}`, requirement];
  return [
    'modLoader = "javafml"',
    'loaderVersion = "[36,)"',
    "[[mods]]",
    `modId = ${text(id)}`,
    'version = "${file.jarVersion}" # from the manifest',
    `displayName = ${text(name)}`,
    `authors = ${text(authors.join(", "))}`,
    `description = '''\n${description}\n'''`,
    icon ? `logoFile = ${text(ICON_FILE)}` : "",
    ...[loader, ...depends].flatMap(dependency),
  ].join("\n");
}

function oldForgeDescriptor({ id, name, version, description, authors, depends, icon }: Mod) {
  const logoFile = icon ? `/${ICON_FILE}` : "";
  return [{ modid: id, name, version, description, authorList: authors, logoFile, requiredMods: depends }];
}

/** The JSON text, with its escaped line breaks and tabs, if asked, written as the characters themselves. */
function jsonText(value: object, rawControls: boolean): string {
  const text = JSON.stringify(value, null, 2);
  const raw: Record<string, string> = { n: "\n", r: "\r", t: "\t" };
  return rawControls ? text.replace(/\\(.)/g, (escape, letter: string) => raw[letter] ?? escape) : text;
}

function descriptor(mod: Mod): ZipEntries {
  switch (mod.loader) {
    case "fabric":
      return { "fabric.mod.json": jsonText(fabricDescriptor(mod), mod.rawControls) };
    case "forge":
      return { "META-INF/mods.toml": forgeDescriptor(mod) };
    case "neoforge":
      return { "META-INF/neoforge.mods.toml": forgeDescriptor(mod) };
    case "old-forge":
      return { "mcmod.info": jsonText(oldForgeDescriptor(mod), mod.rawControls) };
  }
}

function classFiles({ id, classes }: Mod): ZipEntries {
  const names = Array.from({ length: classes }, (_, index) => `org/example/${id}/mixin/Feature${index}.class`);
  return Object.fromEntries(names.map((name) => [name, Buffer.concat([CLASS_MAGIC, noise(name)])]));
}

/** The same options always give the same bytes. */
export function modJar(options: ModJar): Buffer {
  const mod: Mod = {
    id: options.id,
    loader: options.loader ?? "fabric",
    name: options.name ?? options.id,
    version: options.version ?? "1.0.0",
    description: options.description ?? "",
    authors: options.authors ?? [],
    depends: options.depends ?? [],
    icon: options.icon === undefined ? modIcon(options.id) : options.icon,
    classes: options.classes ?? 3,
    rawControls: options.rawControls ?? false,
  };
  const entries = { ...classFiles(mod), ...descriptor(mod), ...(mod.icon && { [ICON_FILE]: mod.icon }) };
  return jar(entries, { "Implementation-Title": mod.name, "Implementation-Version": mod.version });
}

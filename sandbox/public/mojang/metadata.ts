import { javaClasses } from "../../make/java";
import { jar, type ZipEntries } from "../../make/zip";
import { argumentsOf, onlyOn } from "./arguments";
import { isAtLeast, javaMajorOf } from "./releases";
import type { MojangStore } from "./store";

const NATIVE_FILES = { linux: "liblwjgl.so", windows: "lwjgl.dll", osx: "liblwjgl.dylib" };
const SOUNDS = ["ambient/cave", "mob/cow/say", "step/grass", "dig/stone", "music/game/calm"];
const TAKES_PER_SOUND = 6;

/** Making a jar costs more than all else here, and every sandbox of a process needs the same ones. */
const jars = new Map<string, Buffer>();
function cachedJar(key: string, entries: () => ZipEntries): Buffer {
  const bytes = jars.get(key) ?? jar(entries());
  jars.set(key, bytes);
  return bytes;
}

function artifact(store: MojangStore, name: string, fileInside = "about.txt") {
  const bytes = cachedJar(name, () => ({ [fileInside]: name }));
  return store.library(name, bytes);
}

function library(store: MojangStore, name: string, fileInside?: string) {
  return { name, downloads: { artifact: artifact(store, name, fileInside) } };
}

/** From 1.19, a system's native code is one more library on the class path. */
function modernLwjgl(store: MojangStore, name: string): object[] {
  const natives = Object.entries(NATIVE_FILES).map(([system, file]) =>
    Object.assign(library(store, `${name}:natives-${system}`, file), { rules: onlyOn(system) }),
  );
  return [library(store, name), ...natives];
}

/** Before that it is unpacked, and the main jar is listed twice, as it is in Mojang's documents. */
function classicLwjgl(store: MojangStore, name: string): object[] {
  const natives: Record<string, string> = {};
  const classifiers: Record<string, object> = {};
  for (const [system, file] of Object.entries(NATIVE_FILES)) {
    natives[system] = `natives-${system}`;
    classifiers[`natives-${system}`] = artifact(store, `${name}:natives-${system}`, file);
  }
  const plain = library(store, name);
  return [
    plain,
    { name, natives, downloads: { ...plain.downloads, classifiers }, extract: { exclude: ["META-INF/"] } },
  ];
}

function librariesOf(store: MojangStore, version: string): object[] {
  const classicName = isAtLeast(version, "1.13") ? "org.lwjgl:lwjgl:3.2.2" : "org.lwjgl.lwjgl:lwjgl:2.9.4";
  return [
    library(store, "com.google.code.gson:gson:2.10"),
    library(store, "org.apache.logging.log4j:log4j-core:2.19.0"),
    { ...library(store, "ca.weblite:java-objc-bridge:1.1"), rules: onlyOn("osx") },
    ...(isAtLeast(version, "1.19") ? modernLwjgl(store, "org.lwjgl:lwjgl:3.3.1") : classicLwjgl(store, classicName)),
  ];
}

function assetIndexOf(store: MojangStore, version: string) {
  const isVirtual = !isAtLeast(version, "1.7.3");
  const id = isVirtual ? "legacy" : version.split(".", 2).join(".");
  const assets: Record<string, string> = {
    "pack.mcmeta": JSON.stringify({ pack: { description: `Assets of ${id}` } }),
  };
  for (const sound of SOUNDS) {
    for (let take = 1; take <= TAKES_PER_SOUND; take++)
      assets[`minecraft/sounds/${sound}${take}.ogg`] = `${sound} ${take}`;
  }
  // Two names for one object, as real indexes have.
  assets["icons/icon_16x16.png"] = assets["minecraft/icons/icon_16x16.png"] = "icon";
  return store.assetIndex(id, assets, isVirtual ? { virtual: true } : {});
}

/** Publishes a version's files, and answers its metadata for `store.version`. */
export function versionMetadata(store: MojangStore, id: string, type = "release") {
  const assetIndex = assetIndexOf(store, id);
  const client = cachedJar(id, () => ({ ...javaClasses("game"), "version.json": { id, name: id } }));
  return {
    id,
    type,
    mainClass: "net.minecraft.client.main.Main",
    ...argumentsOf(id),
    assets: assetIndex.id,
    assetIndex,
    downloads: { client: store.client(client) },
    javaVersion: { majorVersion: javaMajorOf(id) },
    libraries: librariesOf(store, id),
  };
}

import { defineService, found, Refusal } from "../../core";
import { javaClasses } from "../../make/java";
import { jar } from "../../make/zip";
import { isAtLeast, RELEASES } from "../mojang/releases";
import { mavenPath, MojangStore } from "../mojang/store";

export const FABRIC_META = "https://meta.fabricmc.net/v2/versions/loader";
export const LEGACY_FABRIC_META = "https://meta.legacyfabric.net/v2/versions/loader";
export const FABRIC_MAVEN = "https://maven.fabricmc.net/";
const LEGACY_FABRIC_MAVEN = "https://maven.legacyfabric.net/";

export const STABLE_FABRIC_LOADER = "0.17.3";
/** Newest first, as the services list them. */
const LOADERS = ["0.18.0+beta.1", STABLE_FABRIC_LOADER, "0.16.14"];

const isLegacy = (version: string) => !isAtLeast(version, "1.14");

function library(store: MojangStore, repository: string, name: string, bytes = jar({ "about.txt": name })) {
  const { sha1, size } = store.file(repository + mavenPath(name), bytes);
  return { name, url: repository, sha1, size };
}

/** Legacy Fabric brings its own LWJGL, with native code that is described by its coordinate alone. */
function legacyLwjgl(store: MojangStore): object[] {
  const release = "2.9.4+legacyfabric.9";
  const name = `org.lwjgl.lwjgl:lwjgl-platform:${release}`;
  library(store, LEGACY_FABRIC_MAVEN, `${name}:natives-linux`, jar({ "liblwjgl64.so": name }));
  const natives = { linux: "natives-linux", osx: "natives-osx", windows: "natives-windows" };
  return [
    library(store, LEGACY_FABRIC_MAVEN, `org.lwjgl.lwjgl:lwjgl:${release}`),
    { name, url: LEGACY_FABRIC_MAVEN, natives, extract: { exclude: ["META-INF/"] } },
  ];
}

/** Publishes the profile's libraries, and answers it. */
function loaderProfile(store: MojangStore, version: string, loader: string) {
  const mappings = isLegacy(version)
    ? library(store, LEGACY_FABRIC_MAVEN, `net.legacyfabric:intermediary:${version}`)
    : library(store, FABRIC_MAVEN, `net.fabricmc:intermediary:${version}`);
  return {
    id: `fabric-loader-${loader}-${version}`,
    inheritsFrom: version,
    type: "release",
    mainClass: "net.fabricmc.loader.impl.launch.knot.KnotClient",
    arguments: { game: [], jvm: isLegacy(version) ? [] : ["-DFabricMcEmu= net.minecraft.client.main.Main "] },
    libraries: [
      library(store, FABRIC_MAVEN, "org.ow2.asm:asm:9.8"),
      library(store, FABRIC_MAVEN, "net.fabricmc:sponge-mixin:0.16.5+mixin.0.8.7"),
      // The services give no digest for the mappings.
      { name: mappings.name, url: mappings.url },
      library(store, FABRIC_MAVEN, `net.fabricmc:fabric-loader:${loader}`, jar(javaClasses("loader"))),
      ...(isLegacy(version) && !isAtLeast(version, "1.13") ? legacyLwjgl(store) : []),
    ],
  };
}

/** The meta services and repositories of Fabric, from Minecraft 1.14, and of Legacy Fabric before that. */
export const fabric = defineService({
  state: () => new MojangStore(),
  routes(on, store) {
    for (const meta of [FABRIC_META, LEGACY_FABRIC_META] as const) {
      const serves = (version: string) =>
        RELEASES.includes(version) && isLegacy(version) === (meta === LEGACY_FABRIC_META);

      on.get(`${meta}/:version`, ({ params }) =>
        serves(params.version)
          ? LOADERS.map((version) => ({ loader: { version, stable: version === STABLE_FABRIC_LOADER } }))
          : [],
      );
      on.get(`${meta}/:version/:loader/profile/json`, ({ params: { version, loader } }) => {
        if (!serves(version) || !LOADERS.includes(loader)) throw new Refusal(400, "No such loader for this version.");
        return loaderProfile(store(), version, loader);
      });
    }
    for (const repository of [FABRIC_MAVEN, LEGACY_FABRIC_MAVEN]) {
      on.get(`${repository}*`, ({ url }) => found(store().files.get(url.href)));
    }
  },
});

import { sha1 } from "../../make/digest";
import { javaClasses } from "../../make/java";
import { jar, type ZipEntries } from "../../make/zip";
import { argumentsOf } from "../mojang/arguments";
import { isAtLeast } from "../mojang/releases";
import { LIBRARIES, mavenPath } from "../mojang/store";

export const FORGE_MAVEN = "https://maven.minecraftforge.net";
const FORMER_FORGE_MAVEN = "http://files.minecraftforge.net/maven/";

const LAUNCH_WRAPPER = "net.minecraft:launchwrapper:1.12";
const SCALA = "org.scala-lang:scala-library:2.11.1";

export interface ForgeBuild {
  minecraft: string;
  build: string;
  /** The version under which the repository keeps it. */
  maven: string;
}

const plainJar = (name: string) => jar({ "about.txt": name });
const loaderJar = () => jar(javaClasses("loader"));
const coordinateOf = ({ maven }: ForgeBuild) => `net.minecraftforge:forge:${maven}`;

/** What a legacy installer leaves to the launcher to fetch, by address. */
export const legacyLibraries = () =>
  new Map([
    [`${LIBRARIES}/${mavenPath(LAUNCH_WRAPPER)}`, loaderJar()],
    [`${FORGE_MAVEN}/${mavenPath(SCALA)}`, plainJar(SCALA)],
  ]);

/** How a profile starts the game: through a tweaker before 1.13, and through a launch target since. */
function startOf({ minecraft, build }: ForgeBuild): object {
  const id = `${minecraft}-forge-${build}`;
  if (isAtLeast(minecraft, "1.13")) {
    const game = ["--launchTarget", "forgeclient", "--fml.forgeVersion", build, "--fml.mcVersion", minecraft];
    const jvm = ["-DlibraryDirectory=${library_directory}"];
    return { id, mainClass: "cpw.mods.bootstraplauncher.BootstrapLauncher", arguments: { game, jvm } };
  }
  const { minecraftArguments } = argumentsOf(minecraft) as { minecraftArguments: string };
  return {
    id,
    mainClass: "net.minecraft.launchwrapper.Launch",
    minecraftArguments: `${minecraftArguments} --tweakClass net.minecraftforge.fml.common.launcher.FMLTweaker`,
  };
}

function legacyContents(forge: ForgeBuild): ZipEntries {
  const path = coordinateOf(forge);
  const filePath = `forge-${forge.maven}-universal.jar`;
  const libraries = [
    { name: path, url: FORMER_FORGE_MAVEN },
    { name: LAUNCH_WRAPPER, serverreq: true },
    { name: SCALA, url: FORMER_FORGE_MAVEN, clientreq: true },
  ];
  return {
    "install_profile.json": { install: { path, filePath }, versionInfo: { ...startOf(forge), libraries } },
    [filePath]: plainJar(path),
  };
}

function modernContents(forge: ForgeBuild): ZipEntries {
  const starter = isAtLeast(forge.minecraft, "1.13") ? "cpw.mods:bootstraplauncher:1.1.2" : LAUNCH_WRAPPER;
  const carried = { [coordinateOf(forge)]: plainJar(coordinateOf(forge)), [starter]: loaderJar() };
  const contents: ZipEntries = { "install_profile.json": { json: "/version.json", minecraft: forge.minecraft } };
  const libraries = [];
  for (const [name, bytes] of Object.entries(carried)) {
    const path = mavenPath(name);
    contents[`maven/${path}`] = bytes;
    libraries.push({ name, downloads: { artifact: { path, url: "", sha1: sha1(bytes), size: bytes.length } } });
  }
  return { ...contents, "version.json": { ...startOf(forge), inheritsFrom: forge.minecraft, libraries } };
}

/** Of the modern generation from Minecraft 1.12.2, and of the legacy one before. */
export function forgeInstaller(forge: ForgeBuild): Buffer {
  const contents = isAtLeast(forge.minecraft, "1.12.2") ? modernContents(forge) : legacyContents(forge);
  return jar({ ...javaClasses("forge-installer"), ...contents }, { "Main-Class": "sandbox.Installer" });
}

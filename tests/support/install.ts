import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { sha1 } from "../../sandbox/make/digest";
import { mojang } from "../../sandbox/public/mojang";
import type { FileLink, MojangStore } from "../../sandbox/public/mojang/store";
import type { Caller } from "./commands";
import type { Launcher } from "./launcher";

export interface VanillaInstall {
  version: string;
  installed: boolean;
  javaMajor: number;
  javaPath: string;
  downloaded: number;
}

export interface InstallerProgress {
  stage: string;
  completed: number;
  total: number;
  downloadedBytes: number;
}

export const installVanilla = (launcher: Caller, version: string) =>
  launcher.call<VanillaInstall>("install_vanilla", { version });

export const installLoader = (launcher: Caller, version: string, loader: string) =>
  launcher.call<{ downloaded: number }>("install_loader", { version, loader });

export const isInstalled = (launcher: Caller, version: string) =>
  launcher.call<boolean>("minecraft_version_installed", { version });

/** The installers' progress so far: all of it, or that of one stage. */
export const progressOf = (launcher: Launcher, stage?: string) =>
  launcher.events<InstallerProgress>("installer:progress").filter((event) => !stage || event.stage === stage);

interface Rule {
  action: string;
  os?: { name?: string; arch?: string };
}

interface PublishedLibrary {
  downloads: { artifact?: FileLink & { path: string }; classifiers?: Record<string, FileLink & { path: string }> };
  natives?: Record<string, string>;
  rules?: Rule[];
}

interface PublishedVersion {
  downloads: { client: FileLink };
  assetIndex: FileLink & { id: string };
  libraries: PublishedLibrary[];
}

/** This system: 64-bit Linux. */
const matchesHere = ({ os }: Rule) => !os || ((os.name ?? "linux") === "linux" && !os.arch);

/** Whether a library's rules let it onto this system; the last rule that applies decides. */
function appliesHere(rules: Rule[] | undefined): boolean {
  return !rules || rules.filter(matchesHere).at(-1)?.action === "allow";
}

function publishedDocument<Document>(store: MojangStore, link: { url: string }): Document {
  const bytes = store.files.get(link.url);
  if (!bytes) throw new Error(`The sandbox does not publish ${link.url}`);
  return JSON.parse(Buffer.from(bytes).toString("utf8")) as Document;
}

/** Each file that a release needs here, by its path in the game folder, with the digest that its documents give. */
function neededFiles(store: MojangStore, version: string): [string, string][] {
  const entry = store.versions.find(({ id }) => id === version);
  if (!entry) throw new Error(`The sandbox does not publish ${version}`);
  const published = publishedDocument<PublishedVersion>(store, entry);
  const files: [string, string][] = [
    [`versions/${version}/${version}.jar`, published.downloads.client.sha1],
    [`assets/indexes/${published.assetIndex.id}.json`, published.assetIndex.sha1],
  ];
  for (const { downloads, natives } of published.libraries.filter((library) => appliesHere(library.rules))) {
    const linux = natives?.linux ? downloads.classifiers?.[natives.linux] : undefined;
    for (const link of [downloads.artifact, linux]) {
      if (link) files.push([`libraries/${link.path}`, link.sha1]);
    }
  }
  const index = publishedDocument<{ objects: Record<string, { hash: string }> }>(store, published.assetIndex);
  for (const { hash } of Object.values(index.objects)) files.push([`assets/objects/${hash.slice(0, 2)}/${hash}`, hash]);
  return files;
}

/**
 * The files of a release that are missing from the game folder or differ from what its documents say, read from the
 * disk and the sandbox's own documents, never from the launcher.
 */
export function unsoundFiles(launcher: Launcher, version: string): string[] {
  const unsound = neededFiles(launcher.sandbox.state(mojang), version).filter(([path, digest]) => {
    const file = join(launcher.home.gameDir, path);
    return !existsSync(file) || sha1(readFileSync(file)) !== digest;
  });
  return [...new Set(unsound.map(([path]) => path))];
}

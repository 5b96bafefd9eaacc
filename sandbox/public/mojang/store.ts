import { sha1 } from "../../make/digest";
import { bytesOf, type ZipEntries } from "../../make/zip";

export const META = "https://piston-meta.mojang.com";
export const DATA = "https://piston-data.mojang.com";
export const LIBRARIES = "https://libraries.minecraft.net";
export const RESOURCES = "https://resources.download.minecraft.net";

type Content = ZipEntries[string];

/** How Mojang's documents point at a file. */
export interface FileLink {
  url: string;
  sha1: string;
  size: number;
}

export interface ManifestEntry {
  id: string;
  type: string;
  url: string;
  sha1: string;
}

/** group:artifact:version[:classifier] as a path in a repository. */
export function mavenPath(coordinate: string): string {
  const [group = "", artifact, version, classifier] = coordinate.split(":");
  const file = [artifact, version, classifier].filter(Boolean).join("-");
  return `${group.replaceAll(".", "/")}/${artifact}/${version}/${file}.jar`;
}

/** Everything on Mojang's servers. Each method publishes something and answers what a document says about it. */
export class MojangStore {
  /** By address. */
  readonly files = new Map<string, Uint8Array>();
  readonly versions: ManifestEntry[] = [];

  file(url: string, content: Content): FileLink {
    const bytes = bytesOf(content);
    this.files.set(url, bytes);
    return { url, sha1: sha1(bytes), size: bytes.length };
  }

  library(coordinate: string, content: Content): FileLink & { path: string } {
    const path = mavenPath(coordinate);
    return { path, ...this.file(`${LIBRARIES}/${path}`, content) };
  }

  client(jar: Uint8Array): FileLink {
    return this.file(`${DATA}/v1/objects/${sha1(jar)}/client.jar`, jar);
  }

  /** A logging configuration and its entry in a version's metadata, under `logging`. */
  logging(id: string, content: Content) {
    const file = this.file(`${DATA}/v1/objects/${sha1(bytesOf(content))}/${id}`, content);
    return { client: { argument: "-Dlog4j.configurationFile=${path}", file: { id, ...file }, type: "log4j2-xml" } };
  }

  /** `more` is laid over the index document. */
  assetIndex(id: string, assets: Record<string, Content>, more: object = {}): FileLink & { id: string } {
    const objects = Object.entries(assets).map(([name, content]) => [name, this.assetObject(bytesOf(content))]);
    return { id, ...this.document(id, { objects: Object.fromEntries(objects), ...more }) };
  }

  /** Lists a version's metadata in the manifest, in place of an earlier one with its id. */
  version(metadata: { id: string; type: string }): void {
    const { id, type } = metadata;
    const { url, sha1: digest } = this.document(id, metadata);
    const earlier = this.versions.findIndex((entry) => entry.id === id);
    this.versions[earlier < 0 ? this.versions.length : earlier] = { id, type, url, sha1: digest };
  }

  private assetObject(bytes: Uint8Array) {
    const hash = sha1(bytes);
    this.files.set(`${RESOURCES}/${hash.slice(0, 2)}/${hash}`, bytes);
    return { hash, size: bytes.length };
  }

  private document(name: string, content: object): FileLink {
    const bytes = bytesOf(content);
    return this.file(`${META}/v1/packages/${sha1(bytes)}/${encodeURIComponent(name)}.json`, bytes);
  }
}

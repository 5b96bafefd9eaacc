/** A project's versions and their files, made when first needed and always with the same bytes. */
import { seededRandom, sha1, sha512 } from "../../make/digest";
import { modIcon, modJar, type ModJar } from "../../make/mod-jar";
import { drawScenery } from "../../make/scenery";
import { Picture } from "../../make/picture";
import { zip } from "../../make/zip";
import { isAtLeast, RELEASES } from "../mojang/releases";
import { shortId, type Project } from "./project";

export const CDN = "https://cdn.modrinth.com";

/** The game versions that one file serves. */
interface Target {
  name: string;
  loaders: string[];
  games: string[];
  descriptor?: ModJar["loader"];
}

const since = (first: string) => RELEASES.filter((game) => isAtLeast(game, first));
const before = (end: string) => RELEASES.filter((game) => !isAtLeast(game, end));

const MOD_TARGETS: Target[] = [
  { name: "fabric", loaders: ["fabric"], games: since("1.14"), descriptor: "fabric" },
  { name: "legacy", loaders: ["legacy-fabric"], games: before("1.14"), descriptor: "fabric" },
  { name: "forge", loaders: ["forge"], games: since("1.13"), descriptor: "forge" },
  { name: "forge-classic", loaders: ["forge"], games: before("1.13"), descriptor: "old-forge" },
];

function once<Value>(make: () => Value): () => Value {
  let value: Value | undefined;
  return () => (value ??= make());
}

function sceneryIcon(seed: string): Buffer {
  const scenery = drawScenery(seed, undefined, 1);
  const left = Math.floor((scenery.width - scenery.height) / 2);
  return new Picture(scenery.height, scenery.height, (x, y) => scenery.get(left + x, y)).png();
}

const icons = new Map<string, Buffer>();

export function iconOf({ slug, type }: Project): Buffer {
  const icon = icons.get(slug) ?? (type === "mod" ? modIcon(slug) : sceneryIcon(slug));
  icons.set(slug, icon);
  return icon;
}

export class Build {
  readonly id: string;
  readonly filename: string;
  readonly url: string;
  readonly bytes = once(() => this.makeFile());
  readonly hashes = once(() => ({ sha1: sha1(this.bytes()), sha512: sha512(this.bytes()) }));

  constructor(
    readonly project: Project,
    readonly target: Target,
    readonly number: string,
    readonly requires: Project[],
  ) {
    const { slug, type, id } = project;
    this.filename = type === "mod" ? `${slug}-${target.name}-${number}.jar` : `${slug}-${number}.zip`;
    this.id = shortId(this.filename);
    this.url = `${CDN}/data/${id}/versions/${this.id}/${this.filename}`;
  }

  /** As the API describes it. */
  version() {
    const { url, filename } = this;
    return {
      id: this.id,
      project_id: this.project.id,
      version_number: this.number,
      loaders: this.target.loaders,
      game_versions: this.target.games,
      files: [{ url, filename, primary: true, size: this.bytes().length, hashes: this.hashes() }],
      dependencies: this.requires.map(({ id }) => ({ project_id: id as string | null, dependency_type: "required" })),
    };
  }

  private makeFile(): Buffer {
    const { slug, type, title, description, author } = this.project;
    const icon = iconOf(this.project);
    if (type === "shader") return zip({ "shaders/final.fsh": `// ${title} ${this.number}\nvoid main() {}\n` });
    if (type === "resourcepack") {
      return zip({ "pack.mcmeta": { pack: { pack_format: 15, description } }, "pack.png": icon, version: this.number });
    }
    const details = { name: title, version: `${this.number}+${this.target.name}`, description, authors: [author] };
    const depends = this.requires.map((other) => other.slug);
    return modJar({ ...details, id: slug, loader: this.target.descriptor, depends, icon });
  }
}

function targetsOf({ type, loaders }: Project): Target[] {
  if (type !== "mod") return [{ name: type, loaders, games: RELEASES }];
  return MOD_TARGETS.filter((target) => target.loaders.some((loader) => loaders.includes(loader)));
}

/** For every target a current and an older build, the current ones first. */
export function buildsOf(project: Project, all: Project[]): Build[] {
  const random = seededRandom(`${project.slug} version`);
  const [major, minor] = [1 + Math.floor(random() * 4), 1 + Math.floor(random() * 9)];
  const required = project.requires.flatMap((slug) => all.filter((other) => other.slug === slug));
  return [`${major}.${minor}.0`, `${major}.${minor - 1}.2`].flatMap((number) =>
    targetsOf(project).map((target) => {
      const requires = required.filter((other) => targetsOf(other).includes(target));
      return new Build(project, target, number, requires);
    }),
  );
}

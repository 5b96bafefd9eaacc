import { seededRandom, sha1 } from "../../make/digest";

export type ProjectType = "mod" | "resourcepack" | "shader";

export interface Project {
  id: string;
  /** Also the mod id. */
  slug: string;
  type: ProjectType;
  title: string;
  description: string;
  author: string;
  categories: string[];
  loaders: string[];
  /** Slugs. One without a build for a loader is not required there. */
  requires: string[];
  downloads: number;
  ageDays: number;
  updatedDaysAgo: number;
}

const LOADERS: Record<ProjectType, string[]> = {
  mod: ["fabric", "legacy-fabric", "forge"],
  resourcepack: ["minecraft"],
  shader: ["iris", "optifine"],
};

const AUTHORS = ["mossbyte", "Quillfeather", "tinkerfox", "NovaPine", "cobble_cat", "Larkspur", "emberwick", "Oddwren"];

/** Eight characters, like Modrinth's own ids. */
export const shortId = (seed: string) => sha1(seed).slice(0, 8).toUpperCase();

/** What is not given is made up, always in the same way for one slug. */
export function project(details: Partial<Project> & Pick<Project, "slug">): Project {
  const { slug, type = "mod" } = details;
  const random = seededRandom(slug);
  return {
    id: shortId(slug),
    type,
    title: slug,
    description: "",
    author: AUTHORS[Math.floor(random() * AUTHORS.length)] ?? "",
    categories: [],
    loaders: LOADERS[type],
    requires: [],
    downloads: Math.round(10 ** (4 + 3.3 * random())),
    ageDays: Math.round(90 + 1400 * random()),
    updatedDaysAgo: 80 * random() ** 2,
    ...details,
  };
}

import { daysAgo } from "../../make/time";
import { RELEASES } from "../mojang/releases";
import { CDN } from "./builds";
import type { Project } from "./project";

const DEFAULT_LIMIT = 10;

/** Smaller comes first; ties go by downloads. */
const RANKS: Record<string, (project: Project, query: string) => number> = {
  downloads: () => 0,
  relevance: ({ title }, query) => (title.toLowerCase().includes(query) ? 0 : 1),
  newest: ({ ageDays }) => ageDays,
  updated: ({ updatedDaysAgo }) => updatedDaysAgo,
};

function hit(project: Project) {
  const { id, slug, type, title, description, author, downloads } = project;
  const categories = [...project.categories, ...project.loaders];
  return {
    project_id: id,
    project_type: type,
    slug,
    title,
    description,
    author,
    downloads,
    icon_url: `${CDN}/data/${id}/icon.png`,
    categories,
    display_categories: categories,
    date_created: daysAgo(project.ageDays),
    date_modified: daysAgo(project.updatedDaysAgo),
  };
}

function facetsOf({ type, categories, loaders }: Project): string[] {
  return [
    `project_type:${type}`,
    ...[...categories, ...loaders].map((category) => `categories:${category}`),
    ...RELEASES.map((game) => `versions:${game}`),
  ];
}

function matches(project: Project, query: string, groups: string[][]): boolean {
  const text = [project.title, project.slug, project.description, project.author].join(" ").toLowerCase();
  const facets = facetsOf(project);
  const passes = (group: string[]) => group.some((facet) => facets.includes(facet));
  return query.split(/\s+/).every((word) => text.includes(word)) && groups.every(passes);
}

export function search(projects: Project[], parameters: URLSearchParams) {
  const query = (parameters.get("query") ?? "").trim().toLowerCase();
  const groups = JSON.parse(parameters.get("facets") ?? "[]") as string[][];
  const rank = (project: Project) => RANKS[parameters.get("index") ?? "relevance"]?.(project, query) ?? 0;
  const [offset, limit] = [Number(parameters.get("offset")), Number(parameters.get("limit") ?? DEFAULT_LIMIT)];
  const hits = projects.filter((project) => matches(project, query, groups));
  hits.sort((one, other) => rank(one) - rank(other) || other.downloads - one.downloads);
  return { hits: hits.slice(offset, offset + limit).map(hit), offset, limit, total_hits: hits.length };
}

/** Modrinth's API and its file host. */
import { defineService, found, png, type Sandbox } from "../../core";
import { buildsOf, CDN, iconOf, type Build } from "./builds";
import { CATALOGUE } from "./catalogue";
import type { Project } from "./project";
import { search } from "./search";

export const MODRINTH_API = "https://api.modrinth.com/v2";

// Shared by all sandboxes of a process, since making the files takes a moment.
const made = new WeakMap<Project, Build[]>();

class Shelves {
  readonly projects = [...CATALOGUE];

  project(name: string | undefined): Project {
    return found(this.projects.find(({ id, slug }) => name === id || name === slug));
  }

  builds(project: Project): Build[] {
    const builds = made.get(project) ?? buildsOf(project, this.projects);
    made.set(project, builds);
    return builds;
  }
}

/** A filter is a JSON list; an absent one lets everything pass. */
function passes(filter: string | null, offered: string[]): boolean {
  return filter === null || (JSON.parse(filter) as string[]).some((wanted) => offered.includes(wanted));
}

export const modrinth = defineService({
  state: () => new Shelves(),
  routes(on, state) {
    const buildsNamed = (name: string | undefined) => state().builds(state().project(name));

    on.get(`${MODRINTH_API}/search`, ({ query }) => search(state().projects, query));
    on.get(`${MODRINTH_API}/project/:name`, ({ params }) => {
      const { id, slug, type, title, description } = state().project(params.name);
      return { id, slug, project_type: type, title, description };
    });
    on.get(`${MODRINTH_API}/project/:name/version`, ({ params, query }) =>
      buildsNamed(params.name)
        .filter(({ target }) => passes(query.get("loaders"), target.loaders))
        .filter(({ target }) => passes(query.get("game_versions"), target.games))
        .map((build) => build.version()),
    );
    on.post(`${MODRINTH_API}/version_files`, (request) => {
      const { hashes } = request.json<{ hashes: string[] }>();
      const builds = state().projects.flatMap((project) => state().builds(project));
      const known = builds.filter((build) => hashes.includes(build.hashes().sha1));
      return Object.fromEntries(known.map((build) => [build.hashes().sha1, build.version()]));
    });

    on.get(`${CDN}/data/:id/icon.png`, ({ params }) => png(iconOf(state().project(params.id))));
    on.get(`${CDN}/data/:id/versions/:version/:file`, ({ params }) =>
      found(buildsNamed(params.id).find(({ id }) => id === params.version)).bytes(),
    );
  },
});

/** A project's current build, or with `older` the one before it. For the project's first loader unless one is given. */
export function buildOf(sandbox: Sandbox, slug: string, options: { loader?: string; older?: boolean } = {}): Build {
  const shelves = sandbox.state(modrinth);
  const builds = shelves.builds(shelves.project(slug));
  const target = builds.find((build) => !options.loader || build.target.loaders.includes(options.loader))?.target;
  return found(builds.filter((build) => build.target === target)[options.older ? 1 : 0]);
}

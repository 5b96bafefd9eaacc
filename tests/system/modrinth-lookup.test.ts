import { expect, test } from "vitest";
import { modJar } from "../../sandbox/make/mod-jar";
import { MODRINTH_API } from "../../sandbox/public/modrinth";
import type { ModSearchPage } from "../../web/src/bridge/types/mods";
import { waitFor } from "../support";
import { startWithProfile } from "../support/mods";

const SEARCH = `${MODRINTH_API}/search`;
const VERSION_FILES = `POST ${MODRINTH_API}/version_files`;
const everything = { query: "", category: "", sort: "downloads", offset: 0 };

test("a search finds what fits the profile, a page at a time", async () => {
  const { call } = await startWithProfile();
  const first = await call<ModSearchPage>("mods_browse", everything);
  const second = await call<ModSearchPage>("mods_browse", { ...everything, offset: 20 });
  expect(first.hits).toHaveLength(20);
  expect(new Set([...first.hits, ...second.hits].map((hit) => hit.slug)).size).toBe(first.total);

  const found = await call("mods_browse", { ...everything, query: "renderer", category: "optimization" });
  expect(found).toMatchObject({ total: 1, hits: [{ slug: "sodium", categories: ["optimization"] }] });
  const packs = await call("browse_resource_packs", { query: "meadow", offset: 0 });
  expect(packs).toMatchObject({ hits: [{ slug: "meadowlight", categories: ["16x", "vanilla-like", "minecraft"] }] });
});

test("a search is cut to Modrinth's limits", async () => {
  const { call, sandbox } = await startWithProfile("1.20.1-forge");
  await call("mods_browse", { query: "é".repeat(100), category: "Worldgen_2", sort: "Newest", offset: 1000 });
  await call("browse_resource_packs", { query: " ", offset: 5000 });
  const requests = sandbox.requests(SEARCH);
  const facets = '[["categories:forge"],["versions:1.20.1"],["project_type:mod"],["categories:Worldgen_2"]]';
  const packFacets = '[["project_type:resourcepack"],["versions:1.20.1"]]';
  expect(requests.map(({ query }) => Object.fromEntries(query))).toEqual([
    { query: "é".repeat(80), limit: "20", offset: "400", index: "downloads", facets },
    { query: " ", limit: "24", offset: "2000", index: "downloads", facets: packFacets },
  ]);
  expect(requests[0]?.headers["user-agent"]).toBe("orvel-launcher (orvel.example)");
});

test("a failed search says why", async () => {
  const { failure, sandbox } = await startWithProfile();
  expect(await failure("mods_browse", { ...everything, category: "a b" })).toBe("Choose a valid Modrinth category.");
  for (const [script, sentence] of [
    [{ status: 429 }, "Modrinth is busy, try again in a minute."],
    [{ status: 503 }, "Modrinth search failed: HTTP 503"],
    [{ body: { hits: [{}], total_hits: 1 } }, "Modrinth returned invalid search data: "],
  ] as const) {
    sandbox.script(SEARCH, { ...script, times: 1 });
    expect(await failure("mods_browse", everything)).toContain(sentence);
  }
  sandbox.script(SEARCH, { drop: true });
  expect(await failure("mods_browse", everything)).toContain("Could not reach Modrinth: ");
});

test("jars added by hand are identified, and then have updates", async () => {
  const { call, put, build, sources, launcher } = await startWithProfile();
  expect(await call("mods_identify")).toBe(0);
  const old = build("catnap", { older: true });
  put("mods/old.jar.disabled", old.bytes());
  put("mods/current.jar", build("inkwell").bytes());
  put("mods/private.jar", modJar({ id: "private" }));
  put("mods/.orvel-mods.json", { sources: { "broken.jar": { project: "a/b" } } });

  expect(await call("mods_identify")).toBe(2);
  expect(sources()).toMatchObject({ "old.jar": { project: old.project.id, version: old.id, icon: null } });
  expect(await call("mods_updates")).toEqual([{ file: "old.jar", project: old.project.id }]);
  await waitFor("the log line", () => launcher.errorOutput.includes("Could not check mod update for a/b: "));
});

test("changes made while Modrinth is asked survive the identification", async () => {
  const { call, put, build, sources, sandbox } = await startWithProfile();
  ["catnap", "inkwell", "trellis"].forEach((slug) => put(`mods/${slug}.jar`, build(slug).bytes()));
  const release = sandbox.hold(VERSION_FILES);
  const count = call("mods_identify");
  await sandbox.waitForRequest(VERSION_FILES);
  put("mods/catnap.jar", "replaced");
  put("mods/.orvel-mods.json", { sources: { "inkwell.jar": { project: "mine" } } });
  release();

  expect(await count).toBe(1);
  expect(sources()).toEqual({
    "inkwell.jar": expect.objectContaining({ project: "mine" }),
    "trellis.jar": expect.objectContaining({ project: build("trellis").project.id }),
  });
});

test("one identification asks about 120 mods at most", async () => {
  const { call, put, sandbox } = await startWithProfile();
  for (let index = 0; index < 125; index++) put(`mods/${index}.jar`, `mod ${index}`);
  sandbox.script(VERSION_FILES, { body: {} });
  expect(await call("mods_identify")).toBe(0);
  expect(sandbox.requests(VERSION_FILES).map((request) => request.json<{ hashes: [] }>().hashes.length)).toEqual([120]);
});

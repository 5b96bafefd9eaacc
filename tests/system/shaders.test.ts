import { expect, test } from "vitest";
import { MODRINTH_API } from "../../sandbox/public/modrinth";
import { startWithProfile } from "../support/mods";

const start = () => startWithProfile("1.20.4");

test("a pack is found, installed, switched off and removed", async () => {
  const { call, sandbox, files } = await start();
  const hits = await call<object[]>("shaders_browse", { query: "clearwater" });
  expect(hits).toMatchObject([{ slug: "clearwater", tags: ["realistic", "high", "screenshot"] }]);
  expect([...(await sandbox.waitForRequest(`${MODRINTH_API}/search`)).query]).toEqual([
    ["query", "clearwater"],
    ["limit", "16"],
    ["index", "downloads"],
    ["facets", '[["project_type:shader"],["categories:iris"]]'],
  ]);

  // No build for this game version, so one for another serves.
  const versions = `${MODRINTH_API}/project/clearwater/version`;
  sandbox.script(versions, { body: [], times: 1 });
  const { active: pack, packs } = await call<{ active: string; packs: string[] }>("shaders_install", {
    slug: "clearwater",
  });
  expect(packs).toEqual([pack]);
  expect(sandbox.requests(versions).map(({ query }) => query.get("game_versions"))).toEqual(['["1.20.4"]', null]);

  expect(await call("shaders_select", { pack: null })).toMatchObject({ active: null, packs });
  expect(await call("shaders_remove", { pack })).toMatchObject({ packs: [] });
  expect(files()).toEqual(["config/iris.properties"]);
});

test("a busy Modrinth fails the shader search and queries with their own words", async () => {
  const { failure, sandbox } = await start();
  sandbox.script(`${MODRINTH_API}/search`, { status: 429, times: 1 });
  expect(await failure("shaders_browse", { query: "" })).toBe(
    "Modrinth shader search failed: HTTP 429 Too Many Requests",
  );
  sandbox.script(`${MODRINTH_API}/project/clearwater/version`, { status: 429, times: 1 });
  expect(await failure("shaders_install", { slug: "clearwater" })).toBe(
    "Modrinth shader query failed: HTTP 429 Too Many Requests",
  );
});

test("a file that cannot be trusted is not downloaded", async () => {
  const { failure, list, sandbox } = await start();
  const good = { url: "https://cdn.modrinth.com/a.zip", filename: "a.zip", primary: true, size: 1, hashes: {} };
  const cases: [object[], string][] = [
    [[], "This shader pack has no Iris build."],
    [[{ ...good, size: 2 ** 28 + 1 }], "This shader pack exceeds the 256 MB download limit."],
    [[{ ...good, filename: "../a.zip" }], "Invalid shader pack name."],
    [
      [
        { ...good, primary: false },
        { ...good, filename: "a.jar" },
      ],
      "That isn't a shader pack ZIP file.",
    ],
    [[good], "Modrinth did not provide a valid shader checksum."],
  ];
  for (const [index, [offered, sentence]] of cases.entries()) {
    list(`pack-${index}`, { files: offered });
    expect(await failure("shaders_install", { slug: `pack-${index}` })).toBe(sentence);
  }
  expect(await failure("shaders_install", { slug: "../search" })).toBe("Unknown shader pack.");
  expect(sandbox.requests(good.url)).toEqual([]);
});

test("the mods are installed unasked only once, and on request whenever they are missing", async () => {
  const { call, failure, sandbox } = await start();
  await call("settings_set", { patch: { shadersAutoInstalled: ["1.21.11"] } });
  await call("shaders_auto_install", { version: "1.8.9" });
  sandbox.script(`${MODRINTH_API}/project/iris/version`, { status: 500, times: 1 });
  expect(await failure("shaders_auto_install")).toBe("Modrinth answered HTTP 500.");
  await call("shaders_auto_install");
  expect(await call("shaders_status")).toMatchObject({ installed: true, enabled: true });
  expect(await call("settings_get")).toMatchObject({ shadersAutoInstalled: ["1.21.11", "1.20.4"] });

  expect(await call("shaders_disable")).toMatchObject({ installed: true, enabled: false });
  const mods = await call<{ id: string; file: string }[]>("mods_list");
  await call("mods_remove", { file: mods.find(({ id }) => id === "sodium")?.file });
  await call("shaders_auto_install");
  expect(await call("shaders_status")).toMatchObject({ installed: false });
  expect(await call("shaders_enable")).toMatchObject({ installed: true, enabled: true });
});

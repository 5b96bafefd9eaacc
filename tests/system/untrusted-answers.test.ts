import { expect, test } from "vitest";
import { Answer, redirect, type Script } from "../../sandbox";
import { MANIFEST_URL } from "../../sandbox/public/mojang";
import { RESOURCES } from "../../sandbox/public/mojang/store";
import { MODRINTH_API } from "../../sandbox/public/modrinth";
import type { Launcher } from "../support";
import { startWithProfile } from "../support/mods";

const SEARCH = `${MODRINTH_API}/search`;
const BOOTSTRAP = "/api/v1/launcher/bootstrap";
const MOD_FILES = "https://cdn.modrinth.com/*";
const DOWNGRADE = "redirected a secure request to plain HTTP";
const MB = 1 << 20;

const browse = (launcher: Launcher) =>
  launcher.failure("mods_browse", { version: "1.20.1", query: "", category: "", sort: "downloads", offset: 0 });

/** A client of each kind, by the address it fetches and a command that makes it do so. */
const CLIENTS: [string, string, (launcher: Launcher) => Promise<string>][] = [
  ["Modrinth's API", SEARCH, browse],
  ["the game's metadata", MANIFEST_URL, (launcher) => launcher.failure("minecraft_versions")],
  ["the download engine", `${RESOURCES}/*`, (launcher) => launcher.failure("install_vanilla", { version: "1.20.1" })],
  [
    "a mod's download",
    MOD_FILES,
    (launcher) => launcher.failure("mods_install", { version: "1.20.1", project: "catnap" }),
  ],
];

test.each(CLIENTS)("%s refuses a redirect from HTTPS to plain HTTP", async (_, address, run) => {
  const { launcher, sandbox } = await startWithProfile();
  sandbox.script(address, { handle: ({ url }) => redirect(`http://${url.host}${url.pathname}${url.search}`) });
  expect(await run(launcher)).toContain(DOWNGRADE);
});

test.each(CLIENTS)("%s refuses a redirect from outside to this machine", async (_, address, run) => {
  const { launcher, sandbox } = await startWithProfile();
  const local = "/on-this-machine/admin";
  sandbox.script(address, { handle: () => redirect(`${sandbox.apiBase}${local}`) });
  expect(await run(launcher)).toContain("an outside server redirected the request to this machine");
  expect(sandbox.requests(local)).toEqual([]);
});

/** An answer of `megabytes`, declared in its head or only sent, in pieces, as a misbehaving server may. */
function outsized(megabytes: number): [string, Script][] {
  const bytes = "x".repeat(megabytes * MB);
  async function* pieces() {
    for (let start = 0; start < bytes.length; start += MB) yield bytes.slice(start, start + MB);
  }
  return [
    ["declared", { body: bytes }],
    ["streamed", { handle: () => new Answer(200, pieces()) }],
  ];
}

/** Services whose answers are kept in memory, with a command that asks for one and the sentence a refusal brings. */
const KEPT: [string, string, (launcher: Launcher) => Promise<string>, RegExp][] = [
  ["A Modrinth search", SEARCH, browse, /^Could not reach Modrinth: the response is larger than 16 MB$/],
  [
    "The version manifest",
    MANIFEST_URL,
    (launcher) => launcher.failure("minecraft_versions"),
    /^Could not read Minecraft metadata: the response is larger than 16 MB$/,
  ],
  [
    "The maker's API",
    BOOTSTRAP,
    (launcher) => launcher.failure("api_request", { method: "GET", path: BOOTSTRAP }),
    /larger than 16 MB/,
  ],
];

test.each(KEPT)("%s larger than its limit is refused as it arrives", async (_, address, run, sentence) => {
  const { launcher, sandbox } = await startWithProfile();
  for (const [form, script] of outsized(17)) {
    sandbox.script(address, { ...script, times: 1 });
    expect(await run(launcher), form).toMatch(sentence);
  }
});

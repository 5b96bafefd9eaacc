import { defineService, found, Refusal } from "../core";
import { sha1, sha256 } from "../make/digest";
import { jar } from "../make/zip";
import { requireUser } from "./users";

const FILES = "https://cdn.orvel.example/client";

export interface ClientBuild {
  /** Of Minecraft. */
  version: string;
  channel: string;
  orvelVersion: string;
  build: string;
}

const buildsFor = (versions: string[], details: Omit<ClientBuild, "version">) =>
  versions.map((version) => Object.assign({ version }, details));

const builds = (): ClientBuild[] => [
  ...buildsFor(["26.1.2", "1.21.11", "1.21.4", "1.21.1", "1.20.4", "1.20.1", "1.16.5", "1.8.9", "1.7.10"], {
    channel: "stable",
    orvelVersion: "3.4.1",
    build: "412",
  }),
  ...buildsFor(["1.21.11", "1.21.10", "1.8.9"], { channel: "beta", orvelVersion: "3.5.0-beta.2", build: "431" }),
  ...buildsFor(["1.21.11"], { channel: "dev", orvelVersion: "3.6.0-dev", build: "448" }),
];

const fileName = ({ version, build }: ClientBuild) => `orvel-client-${version}-${build}.jar`;

function clientJar({ version, orvelVersion }: ClientBuild): Buffer {
  const mod = { schemaVersion: 1, id: "orvel", name: "Orvel Client", version: orvelVersion };
  return jar({ "fabric.mod.json": { ...mod, environment: "client", depends: { minecraft: version } } });
}

function manifestEntry(build: ClientBuild) {
  const bytes = clientJar(build);
  return { ...build, url: `${FILES}/${fileName(build)}`, sha1: sha1(bytes), sha256: sha256(bytes), size: bytes.length };
}

/** The in-game client's builds. Only signed-in players see those of the `testChannels`. */
export const clientBuilds = defineService({
  state: () => ({ builds: builds(), testChannels: ["beta", "dev"] }),
  routes(on, state, sandbox) {
    on.get("/api/v1/client/manifest", (request) => {
      const user = request.bearer && requireUser(sandbox, request);
      const channels = ["stable", ...(user ? state().testChannels : [])];
      const visible = state().builds.filter(({ channel }) => channels.includes(channel));
      return { builds: visible.map(manifestEntry) };
    });
    on.post("/api/v1/client/channel", (request) => {
      requireUser(sandbox, request);
      const { channel } = request.json<{ channel: string }>();
      if (!state().testChannels.includes(channel)) throw new Refusal(403, "That channel is closed to your account.");
      return { channel };
    });
    on.get(`${FILES}/:file`, ({ params }) =>
      clientJar(found(state().builds.find((build) => fileName(build) === params.file))),
    );
  },
});

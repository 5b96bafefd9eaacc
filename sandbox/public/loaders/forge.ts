import { defineService, found } from "../../core";
import { sha1 } from "../../make/digest";
import { mojang } from "../mojang";
import { FORGE_MAVEN, forgeInstaller, legacyLibraries, type ForgeBuild } from "./forge-installers";

export const PROMOTIONS_URL = "https://files.minecraftforge.net/net/minecraftforge/forge/promotions_slim.json";

/** Minecraft 1.7.2 is left out: its Forge starts only on one Java 7 archive, for which there can be no stand-in. */
const PROMOTIONS: Record<string, string> = {
  "1.7.10-recommended": "10.13.4.1614",
  "1.8.8-latest": "11.15.0.1655",
  "1.8.9-recommended": "11.15.1.2318",
  "1.12-recommended": "14.21.1.2387",
  "1.12.2-latest": "14.23.5.2860",
  "1.12.2-recommended": "14.23.5.2859",
  "1.16.4-latest": "35.1.37",
  "1.16.4-recommended": "35.1.4",
  "1.16.5-recommended": "36.2.34",
  "1.17.1-recommended": "37.1.1",
  "1.18.2-recommended": "40.3.0",
  "1.19.2-recommended": "43.5.0",
  "1.19.4-recommended": "45.4.0",
  "1.20.1-latest": "47.4.9",
  "1.20.1-recommended": "47.4.0",
  "1.20.4-recommended": "49.2.0",
  "1.20.6-recommended": "50.2.0",
  "1.21.1-recommended": "52.1.0",
  "1.21.4-recommended": "54.1.0",
  "1.21.8-recommended": "58.1.0",
  "1.21.11-latest": "61.0.2",
  "26.1.2-latest": "64.0.1",
};

/** Some old builds are kept under the name of their branch. */
const BRANCHES: Record<string, string> = { "1.7.2": "mc172", "1.7.10": "1.7.10", "1.8.9": "1.8.9" };

function buildsOf(promos: Record<string, string>): ForgeBuild[] {
  return Object.entries(promos).map(([key, build]) => {
    const minecraft = key.replace(/-(recommended|latest)$/, "");
    return { minecraft, build, maven: [minecraft, build, BRANCHES[minecraft]].filter(Boolean).join("-") };
  });
}

/** Forge's promotions and its repository, which has an installer for every build in `promos`. */
export const forge = defineService({
  state: () => ({ promos: { ...PROMOTIONS } }),
  routes(on, state, sandbox) {
    const published = () => sandbox.state(mojang).files;

    function installerAt({ maven, file }: { maven: string; file: string }) {
      const build = found(buildsOf(state().promos).find((candidate) => candidate.maven === maven));
      for (const [url, bytes] of legacyLibraries()) published().set(url, bytes);
      const installer = forgeInstaller(build);
      const name = `forge-${maven}-installer.jar`;
      return found({ [name]: installer, [`${name}.sha1`]: sha1(installer) }[file]);
    }

    on.get(PROMOTIONS_URL, state);
    on.get(`${FORGE_MAVEN}/net/minecraftforge/forge/:maven/:file`, ({ params }) => installerAt(params));
    on.get(`${FORGE_MAVEN}/*`, ({ url }) => found(published().get(url.href)));
  },
});

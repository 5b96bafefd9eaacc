/** The maker's word on mods: which are blocked or approved, and its own modpacks. All name the sandbox's Modrinth. */
import { defineService } from "../core";

const PACKS = [
  {
    id: "performance",
    name: "Performance",
    description:
      "Sodium, Lithium and friends: the usual way to double your FPS on new versions without changing how the game looks.",
    accent: "#3ecf8e",
    mods: ["sodium", "lithium", "featherweight", "blindspot", "catnap"],
    loader: "fabric",
  },
  {
    id: "essentials",
    name: "Essentials",
    description: "A mod list, zoom, better inventory controls and the info you'd want on screen.",
    accent: "#6aa5ff",
    mods: ["mod-shelf", "spyglass-zoom", "tidy-chests", "snack-facts"],
    loader: "fabric",
  },
  {
    id: "classic",
    name: "Classic",
    description: "Steadier frames and a smooth zoom for the old versions.",
    accent: "#ffa94d",
    mods: ["legacy-fabric-api", "featherweight", "quick-dawn", "spyglass-zoom"],
  },
];

const APPROVED = new Set(["fabric-api", "knobs-config", "iris", ...PACKS.flatMap((pack) => pack.mods)]);

export const mods = defineService({
  state: () => ({ blocked: ["ore-vision"], approved: [...APPROVED] }),
  routes(on, state) {
    on.get("/api/v1/mods/policy", () => state());
    on.get("/api/v1/mods/packs", () => ({ packs: PACKS }));
  },
});

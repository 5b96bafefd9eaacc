/** The gallery of shared HUD layouts. */
import { defineService, found, Refusal } from "../core";
import { randomHex } from "../make/digest";
import { requireUser } from "./users";

const WHITE = 0xffffff;
const NAME_LENGTH = { min: 3, max: 32 };

interface HudModule {
  enabled?: boolean;
  x?: number;
  y?: number;
  scale?: number;
  color?: number;
}

interface Layout {
  code: string;
  name: string;
  author: string;
  version: string;
  uses: number;
  data: { hud: Record<string, HudModule>; settings: object };
}

type Places = Record<string, [x: number, y: number, scale?: number]>;

const DUEL: Places = {
  fps: [0.02, 0.05],
  cps: [0.02, 0.14],
  ping: [0.02, 0.23],
  keystrokes: [0.02, 0.7, 1.2],
  combo: [0.55, 0.4],
  armor_status: [0.76, 0.84],
  potion_effects: [0.72, 0.05],
};
const MINIMAL: Places = { fps: [0.02, 0.05], coordinates: [0.02, 0.86], clock: [0.86, 0.05] };
const EXPLORER: Places = {
  coordinates: [0.02, 0.05],
  biome: [0.02, 0.14],
  direction: [0.42, 0.05, 1.2],
  day_cycle: [0.8, 0.05],
  armor_status: [0.02, 0.84],
  saturation: [0.6, 0.8],
};
const TEAMS: Places = { ...DUEL, scoreboard: [0.78, 0.42], reach: [0.44, 0.62], toggle_sprint: [0.02, 0.86] };

/** Oldest first. */
const SEEDS: [code: string, name: string, author: string, version: string, uses: number, Places, color: number][] = [
  ["DUEL89", "Clean duels", "Marlowe", "1.8.9", 12_480, DUEL, 0xffb31a],
  ["BEDS44", "BedWars sweat", "Juniper", "1.8.9", 8214, TEAMS, 0xf87171],
  ["CALM17", "Barely there", "Tobin", "1.7.10", 3057, MINIMAL, WHITE],
  ["ROAM21", "Long way home", "Wren", "1.21.11", 5630, EXPLORER, 0x4ade80],
  ["GLOW20", "Crystal nights", "Sable", "1.20.4", 1942, DUEL, 0xc084fc],
  ["TINY21", "Just the basics", "Tobin", "1.21.11", 866, MINIMAL, 0x60a5fa],
  ["HIKE12", "Old roads", "Wren", "1.12.2", 214, EXPLORER, 0x5eead4],
];

function seedLayouts(): Layout[] {
  return SEEDS.map(([code, name, author, version, uses, places, color]) => {
    const modules = Object.entries(places).map(([id, [x, y, scale = 1]]) => [
      id,
      { enabled: true, x, y, scale, color },
    ]);
    return { code, name, author, version, uses, data: { hud: Object.fromEntries(modules), settings: {} } };
  });
}

function cardOf({ data, ...layout }: Layout) {
  const preview = Object.entries(data.hud)
    .filter(([, module]) => module.enabled)
    .map(([id, { x = 0, y = 0, scale = 1, color = WHITE }]) => ({ id, x, y, scale, color }));
  return { ...layout, modules: preview.length, preview };
}

export const layouts = defineService({
  savedAs: "layouts",
  state: () => ({ all: seedLayouts() }),
  routes(on, state, sandbox) {
    on.get("/api/v1/layouts", ({ query }) => {
      const { all } = state();
      const sorted = query.get("sort") === "new" ? all.toReversed() : all.toSorted((a, b) => b.uses - a.uses);
      return { layouts: sorted.map(cardOf) };
    });
    on.post("/api/v1/layouts", (request) => {
      const author = requireUser(sandbox, request).username;
      const { name, version, data } = request.json<Pick<Layout, "name" | "version" | "data">>();
      if (name.length < NAME_LENGTH.min || name.length > NAME_LENGTH.max) {
        throw new Refusal(400, "A layout's name has 3 to 32 characters.");
      }
      const layout = { code: randomHex(3).toUpperCase(), name, author, version, uses: 0, data };
      state().all.push(layout);
      return { layout: cardOf(layout) };
    });
    on.post("/api/v1/layouts/:code/use", (request) => {
      requireUser(sandbox, request);
      const wanted = state().all.find(({ code }) => code === request.params.code);
      const layout = found(wanted, "There's no layout with that code.");
      layout.uses++;
      return { layout: { ...cardOf(layout), data: layout.data } };
    });
  },
});

/** What the stand-in lists. All of it is invented, but for the few projects that the launcher asks for by name. */
import { project, type Project, type ProjectType } from "./project";

type Row = [title: string, description: string, details?: Partial<Project>];

const slugOf = (title: string) => title.toLowerCase().replace(/\W+/g, "-");

function shelf(type: ProjectType, category: string, rows: Row[]): Project[] {
  return rows.map(([title, description, details]) => {
    const categories = [category, ...(details?.categories ?? [])];
    return project({ slug: slugOf(title), type, title, description, ...details, categories });
  });
}

const fabricOnly = { loaders: ["fabric"] };
const onFabricApi = { requires: ["fabric-api", "legacy-fabric-api"] };
const withOptions = { requires: ["knobs-config"] };

const LIBRARIES = shelf("mod", "library", [
  ["Fabric API", "The hooks that most Fabric mods build on.", { ...fabricOnly, downloads: 96_400_000 }],
  ["Legacy Fabric API", "The same hooks, for the old versions.", { loaders: ["legacy-fabric"] }],
  ["Knobs Config", "Settings screens for other mods, with search and undo.", onFabricApi],
  ["Trellis", "One code base for every loader. Needed by many mods."],
  ["Marionette", "Keyframe animation for creatures, blocks and armour.", { requires: ["trellis"] }],
  ["Inkwell", "Rich text, icons and tooltips for interfaces."],
]);

const PERFORMANCE = shelf("mod", "optimization", [
  ["Sodium", "A faster renderer: more frames and fewer stutters.", { ...fabricOnly, downloads: 71_800_000 }],
  ["Lithium", "Speeds up the game's logic without changing it.", { ...fabricOnly, downloads: 43_100_000 }],
  ["Featherweight", "Cuts memory use by sharing what the game stores twice."],
  ["Blindspot", "Skips creatures and chests that you can't see anyway.", onFabricApi],
  ["Quick Dawn", "Reach the title screen in half the time."],
  ["Catnap", "Lets the game doze while its window is in the background.", { categories: ["utility"] }],
  ["Chunk Courier", "Loads the land ahead of you first, so that flying stays smooth."],
  ["Lumen Engine", "Rewritten lighting: no more dark patches or lag spikes."],
  ["Thin Leaves", "Dense forests at a fraction of the cost.", withOptions],
]);

const UTILITIES = shelf("mod", "utility", [
  ["Mod Shelf", "See and configure all your mods from the pause menu.", onFabricApi],
  ["Spyglass Zoom", "A smooth zoom on one key, adjustable with the wheel.", withOptions],
  ["Tidy Chests", "Sort any inventory with a middle click.", { categories: ["storage"] }],
  ["Wayfarer Map", "A minimap and a world map with waypoints and cave view.", { categories: ["adventure"] }],
  ["Snack Facts", "Shows how filling a food is before you eat it.", { categories: ["food"] }],
  ["Peek Inside", "Hover over a shulker box to see what it holds.", { requires: ["inkwell"], categories: ["storage"] }],
  ["Recipe Almanac", "Look up how anything is made and what it is good for.", { requires: ["trellis"] }],
  ["Chat Faces", "Puts each player's head next to their messages.", { categories: ["social"] }],
  ["Ore Vision", "See ores through stone. Banned on most servers."],
]);

const VISUALS = shelf("mod", "decoration", [
  ["Iris", "Loads shader packs.", { ...fabricOnly, requires: ["sodium"], downloads: 58_200_000 }],
  ["Drifting Leaves", "Leaves fall from the trees and tumble in the wind.", withOptions],
  ["Handheld Glow", "Torches light the way while you carry them."],
  ["Seamless Glass", "Windows and bookshelves join up without borders.", onFabricApi],
  ["Billowing Capes", "Capes that ripple like cloth.", { requires: ["marionette"] }],
  ["Firefly Nights", "Swamps and meadows sparkle after dark."],
  ["Cosy Corners", "Over two hundred chairs, lamps and shelves for your home.", { requires: ["trellis"] }],
  ["Soft Horizon", "Fog that follows the biome, the weather and the hour."],
]);

const GAMEPLAY = shelf("mod", "game-mechanics", [
  ["Timber Time", "Fell a whole tree with one swing of the axe.", withOptions],
  ["Hearth and Harvest", "New crops, a cooking pot and feasts to share.", { categories: ["food"] }],
  ["Rucksacks", "Dyeable backpacks that grow with you.", { categories: ["storage", "equipment"] }],
  ["Standing Stones", "Find ancient stones and travel between them.", { categories: ["adventure", "magic"] }],
  ["Woodland Critters", "Otters, owls and hedgehogs move in.", { requires: ["marionette"], categories: ["mobs"] }],
  ["Brass Works", "Gears, belts and windmills.", { loaders: ["forge"], categories: ["technology"] }],
  ["Four Seasons", "Spring blossom, autumn colours and deep winter snow.", { categories: ["worldgen"] }],
  ["Gentle Graves", "Your things wait safely where you fell."],
]);

const RESOURCE_PACKS = [
  ...shelf("resourcepack", "16x", [
    ["Meadowlight", "The blocks you know, in warmer colours.", { categories: ["vanilla-like"] }],
    ["Clean Duel", "Short swords, low fire and a clear view.", { categories: ["combat"] }],
    ["Midnight Menus", "A dark look for every screen.", { categories: ["gui"] }],
    ["Lively Mobs", "Creatures blink, stretch and look around.", { categories: ["entities"] }],
    ["Paper Craft", "Flat colours and folded edges.", { categories: ["simplistic"] }],
  ]),
  ...shelf("resourcepack", "32x", [
    ["Twice as Fine", "Every texture redrawn at double the detail.", { categories: ["vanilla-like"] }],
    ["Old Kingdom", "Timber frames, worn stone and banners.", { categories: ["themed"] }],
    ["Bushy Woods", "Fuller leaves and wilder grass.", { categories: ["environment"] }],
  ]),
];

const SHADERS = [
  ...shelf("shader", "vanilla-like", [
    ["Golden Hour", "Long shadows and warm skies that keep the game's look.", { categories: ["medium", "high"] }],
    ["Pocket Shade", "Soft shadows for the humblest laptop.", { categories: ["potato", "low"] }],
  ]),
  ...shelf("shader", "realistic", [
    ["Clearwater", "Reflections, caustics and rolling clouds.", { categories: ["high", "screenshot"] }],
    ["Overcast", "Mist in the valleys and rain on the stones.", { categories: ["medium", "semi-realistic"] }],
  ]),
  ...shelf("shader", "fantasy", [
    ["Aurora Dreams", "Northern lights and glowing ores.", { categories: ["medium"] }],
    ["Storybook", "Ink outlines and pastel light.", { categories: ["low", "cartoon"] }],
  ]),
];

export const CATALOGUE = [LIBRARIES, PERFORMANCE, UTILITIES, VISUALS, GAMEPLAY, RESOURCE_PACKS, SHADERS].flat();

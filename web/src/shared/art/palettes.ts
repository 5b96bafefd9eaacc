export type MotifName = "swords" | "pickaxe" | "trial" | "cherry" | "nether" | "concrete" | "spark";

/** The colours of a drawn landscape. */
export interface Palette {
  sky: [top: string, bottom: string];
  sun: string;
  hills: [far: string, near: string];
  ground: [grass: string, soil: string];
  accent: string;
  motif: MotifName;
  night: boolean;
}

export const NEWEST_FAMILY = "26";

const NEWEST: Palette = {
  sky: ["#141026", "#8b5cf6"],
  sun: "#efe7ff",
  hills: ["#3b2a73", "#271b4f"],
  ground: ["#4c8a3a", "#5a3d25"],
  accent: "#a78bfa",
  motif: "spark",
  night: true,
};

const PALETTES: Record<string, Palette> = {
  "1.7": {
    sky: ["#1d2a4a", "#e0a35a"],
    sun: "#ffe7b0",
    hills: ["#45507a", "#2b3456"],
    ground: ["#6a8f3a", "#6b4a2c"],
    accent: "#fbbf24",
    motif: "pickaxe",
    night: false,
  },
  "1.8": {
    sky: ["#2a1208", "#ff7a3d"],
    sun: "#ffd2a8",
    hills: ["#5a2410", "#3a170b"],
    ground: ["#4a7a2c", "#5b3a22"],
    accent: "#ff7a3d",
    motif: "swords",
    night: false,
  },
  "1.12": {
    sky: ["#13213f", "#5b8def"],
    sun: "#e8f0ff",
    hills: ["#2c4a86", "#1d3263"],
    ground: ["#3fae5a", "#6a4a2c"],
    accent: "#60a5fa",
    motif: "concrete",
    night: false,
  },
  "1.16": {
    sky: ["#2a0606", "#b3261e"],
    sun: "#ffb37a",
    hills: ["#5c1010", "#3a0a0a"],
    ground: ["#7a1f1f", "#3b0d0d"],
    accent: "#f87171",
    motif: "nether",
    night: true,
  },
  "1.17": {
    sky: ["#2a1a12", "#e2884d"],
    sun: "#ffe0c2",
    hills: ["#5c3a26", "#3d261a"],
    ground: ["#3fae8f", "#7a4a2c"],
    accent: "#fb923c",
    motif: "pickaxe",
    night: false,
  },
  "1.18": {
    sky: ["#1b2c4a", "#9cc4ef"],
    sun: "#ffffff",
    hills: ["#c9d8ea", "#7f93ad"],
    ground: ["#e9f1fa", "#6b7f94"],
    accent: "#93c5fd",
    motif: "pickaxe",
    night: false,
  },
  "1.19": {
    sky: ["#050d14", "#0f5f6b"],
    sun: "#9ff6ff",
    hills: ["#0c2f3a", "#081d26"],
    ground: ["#0f3b44", "#06161c"],
    accent: "#22d3ee",
    motif: "spark",
    night: true,
  },
  "1.20": {
    sky: ["#3a1838", "#f59ac6"],
    sun: "#fff0f6",
    hills: ["#7a3a6a", "#4f2347"],
    ground: ["#5f9a3c", "#6a4428"],
    accent: "#f472b6",
    motif: "cherry",
    night: false,
  },
  "1.21": {
    sky: ["#0d2b2e", "#3fa7a0"],
    sun: "#d7fff6",
    hills: ["#1f5c5a", "#16403f"],
    ground: ["#b06a3b", "#7a4526"],
    accent: "#2dd4bf",
    motif: "trial",
    night: false,
  },
};

export const paletteOf = (family: string): Palette => PALETTES[family] ?? NEWEST;

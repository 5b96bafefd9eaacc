import { defineService } from "../core";

export interface ReleaseNote {
  version: string;
  title: string;
  summary: string;
  changes: { type: "new" | "improved" | "fixed"; text: string }[];
}

const notes = (): ReleaseNote[] => [
  {
    version: "0.80.41",
    title: "At home on Linux",
    summary: "Orvel now fits your desktop: its tray, its notifications and its keyring.",
    changes: [
      { type: "new", text: "Back up a world with one click, and restore it next to the original." },
      { type: "improved", text: "Downloads pick up the files that you already have." },
      { type: "fixed", text: "A crash is now reported for the version that crashed." },
    ],
  },
  {
    version: "0.80.30",
    title: "Small repairs",
    summary: "Thanks to everybody who sent a report.",
    changes: [{ type: "fixed", text: "Play works again right after a failed launch." }],
  },
  {
    version: "0.80.0",
    title: "Find the mod that breaks it",
    summary: "Orvel narrows a crash down to one mod for you.",
    changes: [
      { type: "new", text: "Launch profiles with their own memory and Java options." },
      { type: "improved", text: "Search everything with Ctrl + K." },
    ],
  },
];

/** The notes for "What's new", newest first. */
export const releaseNotes = defineService({
  state: () => ({ releases: notes() }),
  routes: (on, state) => on.get("/api/v1/releases", state),
});

import type { VersionEntry } from "@/bridge";
import type { Flavor } from "@/lib";
import { saveSettings } from "@/state";
import { Segmented } from "@/ui";

const LOADERS: Record<Flavor, { label: string; title: string }> = {
  orvel: { label: "Orvel", title: "Orvel: HUD mods, cosmetics, friends and more" },
  forge: { label: "Forge", title: "With your own Forge mods (Mods page)" },
  fabric: { label: "Fabric", title: "With your own Fabric mods (Mods page)" },
};

/** Switches a game profile between its loader and plain Minecraft. */
export function LoaderChoice({ entry, plainVersions }: { entry: VersionEntry; plainVersions: string[] }) {
  const options = [
    { value: "loader", ...LOADERS[entry.flavor] },
    { value: "plain", label: "Vanilla", title: "Vanilla: plain Minecraft, no mods" },
  ];

  function choose(value: string) {
    const others = plainVersions.filter((id) => id !== entry.id);
    void saveSettings({ vanillaVersions: value === "plain" ? [...others, entry.id] : others });
  }

  return (
    <Segmented
      label="Loader"
      options={options}
      value={plainVersions.includes(entry.id) ? "plain" : "loader"}
      onChange={choose}
    />
  );
}

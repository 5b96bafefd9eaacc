import { Compass, Earth, Gamepad2, Layers, LayoutDashboard, Palette, Puzzle } from "lucide-react";
import { useCallback, useState } from "react";
import { orvel } from "@/bridge";
import { named } from "@/i18n";
import { DropZone } from "@/shared/content";
import { LayoutsTab } from "@/features/layouts";
import { ModpacksTab, useModpacks } from "@/features/modpacks";
import { PacksTab } from "@/features/packs";
import { WorldsTab } from "@/features/worlds";
import { appStore, useApp, useLoad } from "@/state";
import { Badge, Notice, PageHead, Tabs, type Choice } from "@/ui";
import { BrowseTab } from "./browse/BrowseTab";
import { gameProfileOf, loaderName } from "./gameProfile";
import { InstalledTab } from "./installed/InstalledTab";
import { ProfilePicker } from "./ProfilePicker";
import { useRequestedProfile } from "./requestedMod";
import { useModLibrary } from "./useModLibrary";
import "./mods.css";

type Tab = "installed" | "packs" | "browse" | "layouts" | "rpacks" | "worlds";

function tabsWith(counts: { mods: number; modpacks: number }): Choice<Tab>[] {
  const counted = (label: string, count: number) => (
    <>
      {label}
      {count > 0 && <Badge>{count}</Badge>}
    </>
  );
  return [
    { value: "installed", icon: Puzzle, label: counted("Installed", counts.mods) },
    { value: "packs", icon: Layers, label: counted("Modpacks", counts.modpacks) },
    { value: "browse", icon: Compass, label: "Browse" },
    { value: "layouts", icon: LayoutDashboard, label: "HUD layouts" },
    { value: "rpacks", icon: Palette, label: "Resource packs" },
    { value: "worlds", icon: Earth, label: "Worlds" },
  ];
}

/** Everything that belongs to one game profile. Choosing another one here leaves the play button's version alone. */
export function ModsPage() {
  const phase = useApp((state) => state.game.phase);
  const [version, setVersion] = useState(appStore.getState().version);
  const [tab, setTab] = useState<Tab>("installed");
  const showInstalled = useCallback((requested: string) => {
    setVersion(requested);
    setTab("installed");
  }, []);
  useRequestedProfile(showInstalled);
  const entries = useLoad(orvel.game.versions, { enabled: phase === "idle" }).data;
  const profile = gameProfileOf(version, entries);
  const library = useModLibrary(profile);
  const modpacks = useModpacks(version, library);

  const tabs = tabsWith({ mods: library.mods?.length ?? 0, modpacks: modpacks.saved.length });
  const description =
    profile.flavor === "forge"
      ? "Forge versions run your Forge mods. Orvel's HUD and cosmetics aren't on Forge."
      : "Add your own Fabric mods next to Orvel. Each Minecraft version keeps its own list.";

  return (
    <>
      <PageHead className="mods-head" title="Mods" description={description}>
        <ProfilePicker entries={entries} profile={profile} onChange={setVersion} />
      </PageHead>
      <Tabs className="mods-tabs" label="Mods" options={tabs} value={tab} onChange={setTab} />
      <div className="stack mods-body">
        {phase === "running" && (
          <Notice tone="accent" icon={Gamepad2}>
            The game is open. Changes apply the next time you start it.
          </Notice>
        )}
        {tab === "installed" && <InstalledTab library={library} activeModpack={modpacks.active} onOpenTab={setTab} />}
        {tab === "packs" && <ModpacksTab modpacks={modpacks} loader={profile.loader} />}
        {tab === "browse" && <BrowseTab library={library} />}
        {tab === "layouts" && <LayoutsTab version={version} hasHud={profile.flavor === "orvel"} />}
        {tab === "rpacks" && <PacksTab version={version} />}
        {tab === "worlds" && <WorldsTab version={version} />}
      </div>
      {tab !== "rpacks" && (
        <DropZone
          title={`Drop to add to ${named(profile.label)}`}
          hint={`${loaderName(profile)} .jar files only`}
          onDrop={(files) => library.add("drop", () => orvel.mods.addDropped(version, files))}
        />
      )}
    </>
  );
}

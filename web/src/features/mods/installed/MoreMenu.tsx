import { Ellipsis, FileDown, FileUp, Import, MonitorUp, ScanSearch } from "lucide-react";
import { useState } from "react";
import { orvel, type LauncherInstance } from "@/bridge";
import { toast } from "@/state";
import { Button, MenuItem, Popover } from "@/ui";
import { reportImported } from "../reports";
import type { ModLibrary } from "../useModLibrary";
import { OtherLaunchersDialog } from "./OtherLaunchersDialog";

const BUSY_KEY = "more";

export function MoreMenu({ library }: { library: ModLibrary }) {
  const { id: version, label } = library.profile;
  const [open, setOpen] = useState(false);
  const [instances, setInstances] = useState<LauncherInstance[]>();

  async function importMrpack() {
    const result = await orvel.mods.importMrpack(version);
    if (!result) return;
    library.setMods(result.mods);
    reportImported(result);
  }

  async function exportMrpack() {
    const path = await orvel.mods.exportMrpack(version);
    if (path) toast("Modpack exported", "Friends can open it in Orvel, Modrinth, Prism and more.");
  }

  async function findInstances() {
    setInstances(await orvel.mods.launchers().catch(() => []));
  }

  function importInstance({ path }: LauncherInstance) {
    setInstances(undefined);
    library.add(BUSY_KEY, () => orvel.mods.importLauncher(version, path));
  }

  async function identify() {
    const matched = await orvel.mods.identify(version);
    await library.reload();
    toast(matched > 0 ? `${matched} mods matched on Modrinth` : "No new Modrinth matches");
  }

  async function createShortcut() {
    await orvel.mods.shortcut(version);
    toast("Shortcut created", `Double-click it on your desktop to open ${label} straight away.`);
  }

  function choose(work: () => Promise<void>, failure?: string) {
    setOpen(false);
    library.perform(BUSY_KEY, work, failure);
  }

  const items = [
    { icon: FileDown, text: "Import a Modrinth modpack", work: importMrpack, failure: "Couldn't import it" },
    { icon: FileUp, text: "Export as a Modrinth modpack", work: exportMrpack, failure: "Couldn't export it" },
    { icon: Import, text: "Bring mods from another launcher", work: findInstances },
    { icon: ScanSearch, text: "Identify installed mods", work: identify },
    { icon: MonitorUp, text: "Desktop shortcut for this version", work: createShortcut },
  ];
  const button = (
    <Button icon={Ellipsis} aria-expanded={open} busy={library.isBusy(BUSY_KEY)} onClick={() => setOpen(!open)}>
      More
    </Button>
  );
  return (
    <>
      <Popover open={open} onClose={() => setOpen(false)} anchor={button}>
        {items.map(({ icon, text, work, failure }) => (
          <MenuItem key={text} icon={icon} onClick={() => choose(work, failure)}>
            {text}
          </MenuItem>
        ))}
      </Popover>
      {instances && (
        <OtherLaunchersDialog
          instances={instances}
          label={label}
          onChoose={importInstance}
          onClose={() => setInstances(undefined)}
        />
      )}
    </>
  );
}

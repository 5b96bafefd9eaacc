import { Download, Upload } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { emitPageEvent } from "@/lib";
import { saveSettings, toast, useAction } from "@/state";
import { Button, Row, TextInput } from "@/ui";
import { UpdateRows } from "../maintenance/UpdateRows";
import { ButtonRow, OptOutRow, type Facts } from "../rows";

async function exportSettings() {
  const path = await orvel.settings.exportFile();
  if (path) toast("Settings exported", path);
}

async function importSettings() {
  if (await orvel.settings.importFile())
    toast("Settings imported", "Your launcher now uses the settings you took from that file.");
}

async function clearCache() {
  if (!(await orvel.app.clearCache())) throw new Error("The launcher cache could not be cleared.");
  toast("Cache cleared", "Images will load fresh from now on.");
}

/** Saved only once it is finished: the session token goes to whichever host the setting names. */
function ServiceAddressRow({ apiBase }: { apiBase: string }) {
  const [typed, setTyped] = useState<string>();
  function finish() {
    if (typed !== undefined) void saveSettings({ apiBase: typed.trim() });
    setTyped(undefined);
  }
  return (
    <Row title="Orvel API" hint="Only change this if we asked you to. Requires a launcher restart.">
      <TextInput
        className="settings-text"
        aria-label="Orvel API"
        value={typed ?? apiBase}
        onChange={setTyped}
        onKeyDown={(event) => event.key === "Enter" && finish()}
        // Switching to another window blurs the field too, but leaves it the active element.
        onBlur={(event) => document.activeElement !== event.target && finish()}
      />
    </Row>
  );
}

export function AdvancedRows({ settings, info }: Facts) {
  const backup = useAction();
  const cache = useAction();
  return (
    <>
      <UpdateRows settings={settings} info={info} />
      <ButtonRow
        title="What's new"
        hint="The latest changes to Orvel, the same notes you see after an update"
        onClick={() => emitPageEvent("orvel:whats-new")}
      >
        See what's new
      </ButtonRow>
      <OptOutRow
        title="Send crash reports automatically"
        hint="When the game crashes, the error (without your name, paths or tokens) goes to the Orvel team so we can fix it faster"
        setting="autoCrashReports"
      />
      <Row
        title="Back up your settings"
        hint="Save memory, resolution, profiles and preferences to a file, or load them on another PC"
      >
        <Button
          size="sm"
          icon={Download}
          disabled={backup.busy}
          onClick={() => backup.run("Couldn't export", exportSettings)}
        >
          Export
        </Button>
        <Button
          size="sm"
          icon={Upload}
          disabled={backup.busy}
          onClick={() => backup.run("Couldn't import", importSettings)}
        >
          Import
        </Button>
      </Row>
      <ButtonRow
        title="Clear launcher cache"
        hint="Frees space and reloads images. Your accounts, settings and game files stay."
        busy={cache.busy}
        onClick={() => cache.run("Couldn't clear cache", clearCache)}
      >
        Clear
      </ButtonRow>
      <ServiceAddressRow apiBase={settings.apiBase} />
    </>
  );
}

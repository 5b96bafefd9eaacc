import { Download, Upload } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { emitPageEvent } from "@/lib";
import { saveSettings, toast, useAction } from "@/state";
import { Button, Row, TextInput } from "@/ui";
import { UpdateRows } from "../maintenance/UpdateRows";
import { ButtonRow, OptOutRow, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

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
    <Row title={SETTINGS_CARDS.advanced.rows.orvelAPI.title} hint={SETTINGS_CARDS.advanced.rows.orvelAPI.hint}>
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
        title={SETTINGS_CARDS.advanced.rows.whatsNew.title}
        hint={SETTINGS_CARDS.advanced.rows.whatsNew.hint}
        onClick={() => emitPageEvent("orvel:whats-new")}
      >
        See what's new
      </ButtonRow>
      <OptOutRow
        title={SETTINGS_CARDS.advanced.rows.sendCrashReportsAutomatically.title}
        hint={SETTINGS_CARDS.advanced.rows.sendCrashReportsAutomatically.hint}
        setting="autoCrashReports"
      />
      <Row
        title={SETTINGS_CARDS.advanced.rows.backUpYourSettings.title}
        hint={SETTINGS_CARDS.advanced.rows.backUpYourSettings.hint}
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
        title={SETTINGS_CARDS.advanced.rows.clearLauncherCache.title}
        hint={SETTINGS_CARDS.advanced.rows.clearLauncherCache.hint}
        busy={cache.busy}
        onClick={() => cache.run("Couldn't clear cache", clearCache)}
      >
        Clear
      </ButtonRow>
      <ServiceAddressRow apiBase={settings.apiBase} />
    </>
  );
}

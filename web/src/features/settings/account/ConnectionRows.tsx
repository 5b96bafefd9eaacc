import type { Settings } from "@/bridge";
import { ConnectionsSection } from "@/features/connections";
import { saveSettings } from "@/state";

/** Linked accounts, with the Discord activity switches as settings. */
export function ConnectionRows({ settings }: { settings: Settings }) {
  return (
    <ConnectionsSection
      discordActivity={{ on: settings.discordPresence !== false, set: (on) => saveSettings({ discordPresence: on }) }}
      hideWhenAway={{ on: settings.discordHideIdle !== false, set: (on) => saveSettings({ discordHideIdle: on }) }}
    />
  );
}

import { useLayoutEffect } from "react";
import { setStreamerMode } from "@/lib";
import { saveSettings } from "@/state";
import { SwitchRow, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

export function StreamerRow({ settings }: Facts) {
  const on = settings.streamerMode === true;
  // Follows the setting rather than the switch, since an imported file changes it too.
  useLayoutEffect(() => setStreamerMode(on), [on]);
  return (
    <SwitchRow
      title={SETTINGS_CARDS.streamer.rows.hidePrivateInfo.title}
      hint={SETTINGS_CARDS.streamer.rows.hidePrivateInfo.hint}
      checked={on}
      onChange={(streamerMode) => saveSettings({ streamerMode })}
    />
  );
}

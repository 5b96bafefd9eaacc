import { useLayoutEffect } from "react";
import { setStreamerMode } from "@/lib";
import { saveSettings } from "@/state";
import { SwitchRow, type Facts } from "../rows";

export function StreamerRow({ settings }: Facts) {
  const on = settings.streamerMode === true;
  // Follows the setting rather than the switch, since an imported file changes it too.
  useLayoutEffect(() => setStreamerMode(on), [on]);
  return (
    <SwitchRow
      title="Hide private info"
      hint="Blurs your coins, friends, messages and server addresses (hover to peek), turns off desktop notifications and hides the server you're on from Discord."
      checked={on}
      onChange={(streamerMode) => saveSettings({ streamerMode })}
    />
  );
}

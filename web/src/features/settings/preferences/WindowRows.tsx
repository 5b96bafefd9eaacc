import { useState } from "react";
import { orvel } from "@/bridge";
import { saveSettings, useAction, useLoad } from "@/state";
import { Row, TextInput } from "@/ui";
import { ChoiceRow, OptOutRow, SwitchRow, type Facts } from "../rows";
import { AppearanceRows } from "./AppearanceRows";
import { NotificationRows } from "./NotificationRows";
import { SETTINGS_CARDS } from "../rowTexts";

const FALLBACK_SIZE = { width: 854, height: 480 };

const AFTER_LAUNCH = [
  { value: "keep", label: "Stay open" },
  { value: "minimize", label: "Minimize" },
  { value: "close", label: "Hide" },
];

function SizeField({ side, label, value }: { side: "width" | "height"; label: string; value: number }) {
  // What is typed stays in view, so that an emptied field does not fill itself under the player's fingers.
  const [typed, setTyped] = useState<string>();
  function change(text: string) {
    setTyped(text);
    void saveSettings({ [side]: Math.round(Number(text)) || FALLBACK_SIZE[side] });
  }
  return (
    <TextInput
      type="number"
      className="settings-number"
      aria-label={label}
      value={typed ?? String(value)}
      onChange={change}
      onBlur={() => setTyped(undefined)}
    />
  );
}

function OpenAtSignInRow() {
  const { data: on = false, loading, setData } = useLoad(orvel.app.getOpenAtLogin);
  const { run, busy } = useAction();
  const change = (wanted: boolean) =>
    run("Couldn't change startup setting", async () => setData(await orvel.app.setOpenAtLogin(wanted)));
  return (
    <SwitchRow
      title={SETTINGS_CARDS.window.rows.startWhenISignIn.title}
      hint={SETTINGS_CARDS.window.rows.startWhenISignIn.hint}
      checked={on}
      disabled={loading || busy}
      onChange={change}
    />
  );
}

function GameWindowRows({ settings }: Facts) {
  return (
    <>
      <Row title={SETTINGS_CARDS.window.rows.startingResolution.title}>
        <SizeField side="width" label="Width" value={settings.width} />
        <span className="muted">×</span>
        <SizeField side="height" label="Height" value={settings.height} />
      </Row>
      <SwitchRow
        title={SETTINGS_CARDS.window.rows.startInFullscreen.title}
        checked={settings.fullscreen === true}
        onChange={(fullscreen) => saveSettings({ fullscreen, ...(fullscreen && { borderless: false }) })}
      />
      <SwitchRow
        title={SETTINGS_CARDS.window.rows.borderlessWindow.title}
        hint={SETTINGS_CARDS.window.rows.borderlessWindow.hint}
        checked={settings.borderless === true}
        onChange={(borderless) => saveSettings({ borderless, ...(borderless && { fullscreen: false }) })}
      />
    </>
  );
}

export function WindowRows({ settings }: Facts) {
  return (
    <>
      <GameWindowRows settings={settings} />
      <OpenAtSignInRow />
      <NotificationRows />
      <OptOutRow
        title={SETTINGS_CARDS.window.rows.keepOrvelInTheTray.title}
        hint={SETTINGS_CARDS.window.rows.keepOrvelInTheTray.hint}
        setting="closeToTray"
      />
      <OptOutRow
        title={SETTINGS_CARDS.window.rows.chooseAnAccountOnStart.title}
        hint={SETTINGS_CARDS.window.rows.chooseAnAccountOnStart.hint}
        setting="accountPicker"
      />
      <AppearanceRows />
      <ChoiceRow
        title={SETTINGS_CARDS.window.rows.whenTheGameStarts.title}
        hint={SETTINGS_CARDS.window.rows.whenTheGameStarts.hint}
        options={AFTER_LAUNCH}
        value={settings.afterLaunch}
        onChange={(afterLaunch) => saveSettings({ afterLaunch })}
      />
      <OptOutRow
        title={SETTINGS_CARDS.window.rows.freeMemoryWhileYouPlay.title}
        hint={SETTINGS_CARDS.window.rows.freeMemoryWhileYouPlay.hint}
        setting="freeWhilePlaying"
      />
      <OptOutRow
        title={SETTINGS_CARDS.window.rows.saveBatteryOnLaptops.title}
        hint={SETTINGS_CARDS.window.rows.saveBatteryOnLaptops.hint}
        setting="batterySaver"
      />
    </>
  );
}

import { useState } from "react";
import { orvel } from "@/bridge";
import { saveSettings, useAction, useLoad } from "@/state";
import { Row, TextInput } from "@/ui";
import { ChoiceRow, OptOutRow, SwitchRow, type Facts } from "../rows";
import { AppearanceRows } from "./AppearanceRows";
import { NotificationRows } from "./NotificationRows";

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
      title="Start when I sign in"
      hint="Opens minimized when you sign in, so updates are ready before you play"
      checked={on}
      disabled={loading || busy}
      onChange={change}
    />
  );
}

function GameWindowRows({ settings }: Facts) {
  return (
    <>
      <Row title="Starting resolution">
        <SizeField side="width" label="Width" value={settings.width} />
        <span className="muted">×</span>
        <SizeField side="height" label="Height" value={settings.height} />
      </Row>
      <SwitchRow
        title="Start in fullscreen"
        checked={settings.fullscreen === true}
        onChange={(fullscreen) => saveSettings({ fullscreen, ...(fullscreen && { borderless: false }) })}
      />
      <SwitchRow
        title="Borderless window"
        hint="Fills your screen like fullscreen, but alt-tab is instant and other windows can sit on top"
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
        title="Keep Orvel in the tray"
        hint="Closing the window leaves Orvel next to the clock, so messages and invites still reach you. Right-click it to quit."
        setting="closeToTray"
      />
      <OptOutRow
        title="Choose an account on start"
        hint="With more than one account saved, Orvel asks which one to play with each time it opens"
        setting="accountPicker"
      />
      <AppearanceRows />
      <ChoiceRow
        title="When the game starts"
        hint="What the launcher does while you play"
        options={AFTER_LAUNCH}
        value={settings.afterLaunch}
        onChange={(afterLaunch) => saveSettings({ afterLaunch })}
      />
      <OptOutRow
        title="Free memory while you play"
        hint="When Orvel is minimized or hidden during a game, it asks the system to reduce the launcher's memory use. Orvel FM and notifications stay active."
        setting="freeWhilePlaying"
      />
      <OptOutRow
        title="Save battery on laptops"
        hint="When your laptop runs on battery, the game is capped at 60 FPS"
        setting="batterySaver"
      />
    </>
  );
}

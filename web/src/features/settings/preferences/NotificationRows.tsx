import { NOTIFY_KINDS, notifyPreferences } from "@/state";
import { Chip } from "@/ui";
import { SwitchRow, usePreference } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

function KindChips() {
  const [kinds, setKinds] = usePreference(notifyPreferences.kinds);
  return (
    <div className="inline settings-chips">
      {NOTIFY_KINDS.map(({ kind, label }) => (
        <Chip key={kind} active={kinds[kind]} onClick={() => setKinds({ ...kinds, [kind]: !kinds[kind] })}>
          {kinds[kind] && "✓ "}
          {label}
        </Chip>
      ))}
    </div>
  );
}

function InGameRow() {
  const [inGameOnly, setInGameOnly] = usePreference(notifyPreferences.inGameOnly);
  return (
    <SwitchRow
      title={SETTINGS_CARDS.window.rows.whilePlayingAlertsShowInGame.title}
      hint={SETTINGS_CARDS.window.rows.whilePlayingAlertsShowInGame.hint}
      checked={inGameOnly}
      onChange={setInGameOnly}
    />
  );
}

export function NotificationRows() {
  const [on, setOn] = usePreference(notifyPreferences.desktop);
  // The kinds sit under the switch they belong to, and a search for one of them shows that switch too.
  return (
    <>
      <div className="row settings-group">
        <SwitchRow
          title={SETTINGS_CARDS.window.rows.desktopNotifications.title}
          hint={SETTINGS_CARDS.window.rows.desktopNotifications.hint}
          checked={on}
          onChange={setOn}
        />
        {on && <KindChips />}
      </div>
      {on && <InGameRow />}
    </>
  );
}

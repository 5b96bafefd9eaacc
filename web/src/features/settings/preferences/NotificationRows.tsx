import { NOTIFY_KINDS, notifyPreferences } from "@/state";
import { Chip } from "@/ui";
import { SwitchRow, usePreference } from "../rows";

function NotificationDetails() {
  const [inGameOnly, setInGameOnly] = usePreference(notifyPreferences.inGameOnly);
  const [kinds, setKinds] = usePreference(notifyPreferences.kinds);
  return (
    <>
      <SwitchRow
        title="While playing, alerts show in game"
        hint="Messages and friend alerts pop up inside Minecraft instead of on your desktop"
        checked={inGameOnly}
        onChange={setInGameOnly}
      />
      <div className="row settings-chips">
        {NOTIFY_KINDS.map(({ kind, label }) => (
          <Chip key={kind} active={kinds[kind]} onClick={() => setKinds({ ...kinds, [kind]: !kinds[kind] })}>
            {kinds[kind] && "✓ "}
            {label}
          </Chip>
        ))}
      </div>
    </>
  );
}

export function NotificationRows() {
  const [on, setOn] = usePreference(notifyPreferences.desktop);
  return (
    <>
      <SwitchRow
        title="Desktop notifications"
        hint="Messages, friend requests, party invites and support replies while the launcher is in the background"
        checked={on}
        onChange={setOn}
      />
      {on && <NotificationDetails />}
    </>
  );
}

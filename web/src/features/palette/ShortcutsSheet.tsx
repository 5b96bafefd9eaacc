import { useState } from "react";
import { useShortcutKeys, usePageEvent } from "@/lib";
import { Modal } from "@/ui";
import { KeyCaps } from "./KeyCaps";
import { GAME_SHORTCUTS, launcherShortcuts, type ShortcutRow } from "./shortcuts";

function Column({ title, rows }: { title: string; rows: ShortcutRow[] }) {
  return (
    <section className="shortcuts-column">
      <h3 className="eyebrow">{title}</h3>
      <dl>
        {rows.map(({ keys, description }) => (
          <div key={keys.join(" ")} className="shortcuts-row">
            <dt>{description}</dt>
            <dd>
              <KeyCaps keys={keys} />
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

/** "?" outside a text field opens and closes it; so does "orvel:shortcuts" open it. */
export function ShortcutsSheet() {
  const [open, setOpen] = useState(false);
  usePageEvent("orvel:shortcuts", () => setOpen(true));
  useShortcutKeys((event) => {
    if (event.key !== "?" || event.ctrlKey || event.metaKey || event.altKey) return;
    event.preventDefault();
    setOpen((wasOpen) => !wasOpen);
  });
  if (!open) return null;
  return (
    <Modal
      title="Keyboard shortcuts"
      label="Keyboard shortcuts"
      width={760}
      className="shortcuts"
      onClose={() => setOpen(false)}
    >
      <div className="shortcuts-columns">
        <Column title="Launcher" rows={launcherShortcuts()} />
        <div>
          <Column title="In game (default keys)" rows={GAME_SHORTCUTS} />
          <p className="muted shortcuts-note">
            Change them in the Orvel menu (Right Shift): each mod has its key in its own settings.
          </p>
        </div>
      </div>
    </Modal>
  );
}

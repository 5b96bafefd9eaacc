import { Check, ChevronDown } from "lucide-react";
import { useState } from "react";
import type { PresenceMode } from "@/service";
import { Button, MenuItem, Popover } from "@/ui";
import { saveSocialSettings } from "../store/friends";
import { useFriends } from "../store/friendsStore";

const MODES = [
  { mode: "ONLINE", label: "Online", hint: "Everyone sees you" },
  { mode: "AWAY", label: "Away", hint: "You're back soon" },
  { mode: "DND", label: "Do not disturb", hint: "No pop-ups, still saved in Alerts" },
  { mode: "INVISIBLE", label: "Invisible", hint: "Friends see you offline" },
] as const;

function ModeDot({ mode }: { mode: PresenceMode }) {
  return <span className={`presence-dot fr-mode-dot ${mode.toLowerCase()}`} />;
}

export function PresenceMenu() {
  const stored = useFriends((state) => state.settings.presenceMode);
  const current = MODES.find(({ mode }) => mode === stored) ?? MODES[0];
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);

  function choose(presenceMode: PresenceMode) {
    close();
    void saveSocialSettings({ presenceMode });
  }

  const button = (
    <Button size="sm" aria-expanded={open} onClick={() => setOpen(!open)}>
      <ModeDot mode={current.mode} />
      {current.label}
      <ChevronDown size={14} />
    </Button>
  );

  return (
    <Popover open={open} onClose={close} anchor={button}>
      <div onMouseLeave={close}>
        {MODES.map(({ mode, label, hint }) => (
          <MenuItem key={mode} className="fr-mode" onClick={() => choose(mode)}>
            <ModeDot mode={mode} />
            <span className="grow">
              {label}
              <small>{hint}</small>
            </span>
            {mode === current.mode && <Check size={14} />}
          </MenuItem>
        ))}
      </div>
    </Popover>
  );
}

import { Copy, Minus, Square, X } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { logFailure, useSubscription } from "@/lib";

const press = (action: () => Promise<void>) => () => void action().catch(logFailure("Could not change the window:"));

export function WindowButtons() {
  const [maximized, setMaximized] = useState(false);
  useSubscription(orvel.window.onMaximized, setMaximized);
  return (
    <div className="window-buttons">
      <button type="button" aria-label="Minimize" onClick={press(orvel.window.minimize)}>
        <Minus size={15} />
      </button>
      <button type="button" aria-label="Maximize" onClick={press(orvel.window.toggleMaximize)}>
        {maximized ? <Copy size={13} /> : <Square size={12} />}
      </button>
      <button type="button" className="window-close" aria-label="Close" onClick={press(orvel.window.close)}>
        <X size={16} />
      </button>
    </div>
  );
}

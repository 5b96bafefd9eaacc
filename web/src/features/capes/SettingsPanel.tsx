import type { ReactNode } from "react";
import { Segmented, Slider } from "@/ui";
import { factorOf, FACTORS, SHEET } from "./template";
import type { Editor } from "./useCapeEditor";

const RESOLUTIONS = FACTORS.map((value) => ({ value, label: `${SHEET.width * value}×${SHEET.height * value}` }));

function Setting({ label, children }: { label: string; children: ReactNode }) {
  return (
    <label className="cape-setting">
      <span className="field-label">{label}</span>
      {children}
    </label>
  );
}

export function SettingsPanel({ editor: { drawing, settings, adjust, edit } }: { editor: Editor }) {
  return (
    <div className="cape-settings">
      <Setting label="Color">
        <input type="color" value={settings.colour} onChange={(event) => adjust({ colour: event.target.value })} />
      </Setting>
      <Setting label={`Opacity ${Math.round(settings.opacity * 100)}%`}>
        <Slider min={0} max={1} step={0.05} value={settings.opacity} onChange={(opacity) => adjust({ opacity })} />
      </Setting>
      <Setting label={`Brush ${settings.size}px`}>
        <Slider min={1} max={8} value={settings.size} onChange={(size) => adjust({ size })} />
      </Setting>
      <Setting label="Zoom">
        <Slider min={14} max={40} value={settings.zoom} onChange={(zoom) => adjust({ zoom })} />
      </Setting>
      <span className="field-label">Resolution</span>
      <Segmented
        label="Resolution"
        options={RESOLUTIONS}
        value={factorOf(drawing.sheet)}
        onChange={(factor) => edit(() => drawing.setFactor(factor))}
      />
    </div>
  );
}

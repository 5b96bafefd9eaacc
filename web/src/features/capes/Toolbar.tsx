import {
  Eraser,
  Grid3x3,
  PaintBucket,
  Pencil,
  Pipette,
  Redo2,
  Slash,
  Square,
  Undo2,
  type LucideIcon,
} from "lucide-react";
import { useEffect, useEffectEvent } from "react";
import { classes, IconButton } from "@/ui";
import type { Tool } from "./Drawing";
import type { Editor } from "./useCapeEditor";

const TOOLS: { tool: Tool; key: string; label: string; icon: LucideIcon }[] = [
  { tool: "pencil", key: "b", label: "Pencil (B)", icon: Pencil },
  { tool: "eraser", key: "e", label: "Eraser (E)", icon: Eraser },
  { tool: "fill", key: "g", label: "Fill (G)", icon: PaintBucket },
  { tool: "picker", key: "i", label: "Pick a color (I)", icon: Pipette },
  { tool: "line", key: "l", label: "Line (L)", icon: Slash },
  { tool: "rect", key: "r", label: "Rectangle (R)", icon: Square },
];

function Switch({ on, ...button }: { on: boolean; label: string; icon: LucideIcon; onClick(): void }) {
  return <IconButton className={classes(on && "on")} aria-pressed={on} {...button} />;
}

export function Toolbar({ editor: { drawing, settings, adjust, edit } }: { editor: Editor }) {
  const undo = () => edit(() => drawing.undo());
  const redo = () => edit(() => drawing.redo());

  const onKey = useEffectEvent((event: KeyboardEvent) => {
    // A text field can only be another dialog's, such as the command palette's.
    if (event.altKey || (event.target instanceof HTMLInputElement && event.target.type === "text")) return;
    const key = event.key.toLowerCase();
    const chosen = TOOLS.find((entry) => entry.key === key);
    if (!event.ctrlKey && chosen) adjust({ tool: chosen.tool });
    else if (event.ctrlKey && key === "z" && !event.shiftKey) undo();
    else if (event.ctrlKey && (key === "z" || key === "y")) redo();
    else return;
    event.preventDefault();
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => onKey(event);
    window.addEventListener("keydown", listener);
    return () => window.removeEventListener("keydown", listener);
  }, []);

  return (
    <div className="cape-tools">
      {TOOLS.map(({ tool, label, icon }) => (
        <Switch key={tool} label={label} icon={icon} on={settings.tool === tool} onClick={() => adjust({ tool })} />
      ))}
      <hr />
      <IconButton icon={Undo2} label="Undo (Ctrl+Z)" disabled={!drawing.canUndo} onClick={undo} />
      <IconButton icon={Redo2} label="Redo (Ctrl+Y)" disabled={!drawing.canRedo} onClick={redo} />
      <Switch icon={Grid3x3} label="Pixel grid" on={settings.grid} onClick={() => adjust({ grid: !settings.grid })} />
    </div>
  );
}

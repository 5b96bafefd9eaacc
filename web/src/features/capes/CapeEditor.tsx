import { SkinStage, useSkinUrl } from "@/shared/stage";
import { useUnsavedWork } from "@/state";
import { Checkbox, Modal } from "@/ui";
import { Easel } from "./Easel";
import { FileButtons } from "./FileButtons";
import { SettingsPanel } from "./SettingsPanel";
import { PARTS } from "./template";
import { Toolbar } from "./Toolbar";
import { useCapeEditor, type Editor } from "./useCapeEditor";
import "./capes.css";

function Legend({ editor: { settings, adjust } }: { editor: Editor }) {
  return (
    <div className="cape-legend">
      <Checkbox checked={settings.outlines} onChange={(outlines) => adjust({ outlines })}>
        Show template parts
      </Checkbox>
      {PARTS.map(({ name, outline }) => (
        <span key={name} className="muted">
          <i style={{ borderColor: outline }} />
          {name}
        </span>
      ))}
    </div>
  );
}

export function CapeEditor({ onClose }: { onClose(): void }) {
  const editor = useCapeEditor();
  const skin = useSkinUrl();
  // Closing the editor throws the drawing away: nothing else may close it unasked.
  useUnsavedWork(editor.drawing.canUndo);
  return (
    <Modal
      title="Cape editor"
      description="Paint on the Minecraft cape template. The colored boxes show what each part is; your 3D preview updates as you draw."
      className="cape-editor"
      width={1120}
      onClose={onClose}
    >
      <div className="cape-body">
        <Toolbar editor={editor} />
        <div className="cape-column">
          <Easel editor={editor} />
          <Legend editor={editor} />
        </div>
        <div className="cape-column">
          <SkinStage className="cape-preview" skin={skin} paintedCape={editor.preview} yaw={153} zoom={0.85} />
          <SettingsPanel editor={editor} />
          <FileButtons editor={editor} />
        </div>
      </div>
    </Modal>
  );
}

import { Download } from "lucide-react";
import { useEffect, useEffectEvent, useState } from "react";
import { createPortal } from "react-dom";

interface DropZoneProps {
  title: string;
  hint?: string;
  onDrop(files: File[]): void;
}

/** While mounted, takes the files that are dropped anywhere on the window. */
export function DropZone({ title, hint, onDrop }: DropZoneProps) {
  // Every element that the drag crosses reports an enter and a leave of its own.
  const [depth, setDepth] = useState(0);
  const deliver = useEffectEvent(onDrop);

  useEffect(() => {
    const listening = new AbortController();
    function on(type: "dragenter" | "dragover" | "dragleave" | "drop", handle: (transfer: DataTransfer) => void) {
      const listener = (event: DragEvent) => {
        if (!event.dataTransfer?.types.includes("Files")) return;
        event.preventDefault();
        handle(event.dataTransfer);
      };
      window.addEventListener(type, listener, { signal: listening.signal });
    }
    on("dragenter", () => setDepth((entered) => entered + 1));
    on("dragleave", () => setDepth((entered) => Math.max(0, entered - 1)));
    on("dragover", (transfer) => (transfer.dropEffect = "copy"));
    on("drop", ({ files }) => {
      setDepth(0);
      if (files.length > 0) deliver([...files]);
    });
    return () => listening.abort();
  }, []);

  if (depth === 0) return null;
  return createPortal(
    <div className="content-drop">
      <Download size={40} strokeWidth={1.5} />
      <h2>{title}</h2>
      {hint && <p>{hint}</p>}
    </div>,
    document.body,
  );
}

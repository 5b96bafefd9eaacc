import { useState } from "react";
import { createPortal } from "react-dom";
import type { Attachment } from "@/service";
import { useLoad } from "@/state";
import { Picture, Spinner, useEscape } from "@/ui";
import { loadAttachmentImage } from "../store/attachments";
import type { ChatMessage } from "../store/chatMessage";

const LARGEST = { width: 260, height: 200 };
const SMALLEST = { width: 60, height: 40 };

/** Known before the image is, so that the thread does not jump when it arrives. */
function boxOf(attachment: Attachment | null) {
  const width = attachment?.width || 4;
  const height = attachment?.height || 3;
  const scale = Math.min(LARGEST.width / width, LARGEST.height / height, 1);
  return {
    width: Math.max(SMALLEST.width, Math.round(width * scale)),
    height: Math.max(SMALLEST.height, Math.round(height * scale)),
  };
}

function Viewer({ url, onClose }: { url: string; onClose(): void }) {
  useEscape(onClose);
  return createPortal(
    <div className="backdrop chat-viewer" onMouseDown={onClose}>
      <Picture src={url} />
    </div>,
    document.body,
  );
}

export function ChatImage({ message: { attachment, localImage, state } }: { message: ChatMessage }) {
  const id = attachment?.id ?? "";
  const fetched = useLoad(() => loadAttachmentImage(id), { key: id, enabled: !localImage });
  const url = localImage?.url ?? fetched.data;
  const [viewing, setViewing] = useState(false);

  return (
    <>
      <button
        type="button"
        className="chat-image"
        style={boxOf(attachment)}
        aria-label="Open the image"
        disabled={!url}
        onClick={() => setViewing(true)}
      >
        <Picture src={url} draggable={false} />
        {!url && (fetched.error === undefined ? <Spinner /> : "Couldn't load the image")}
        {state === "sending" && <span className="chat-uploading">Uploading…</span>}
      </button>
      {viewing && url && <Viewer url={url} onClose={() => setViewing(false)} />}
    </>
  );
}

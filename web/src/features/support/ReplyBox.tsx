import { Send } from "lucide-react";
import { useState } from "react";
import { Button, TextArea } from "@/ui";

interface ReplyBoxProps {
  busy: boolean;
  /** Answers whether the reply went out, which clears the box. */
  onSend(text: string): Promise<boolean>;
  onClose(): void;
}

/** The player's answer on a ticket that is still going. */
export function ReplyBox({ busy, onSend, onClose }: ReplyBoxProps) {
  const [text, setText] = useState("");
  const send = async () => {
    if (text.trim() && (await onSend(text.trim()))) setText("");
  };
  return (
    <div className="sp-reply">
      <TextArea
        rows={3}
        maxLength={5000}
        placeholder="Write a reply…"
        value={text}
        onChange={setText}
        onKeyDown={(event) => {
          if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) void send();
        }}
      />
      <div className="sp-reply-actions">
        <span className="muted">Ctrl + Enter to send</span>
        <Button size="sm" disabled={busy} onClick={onClose}>
          Close ticket
        </Button>
        <Button variant="primary" size="sm" icon={Send} disabled={busy || !text.trim()} onClick={() => void send()}>
          Reply
        </Button>
      </div>
    </div>
  );
}

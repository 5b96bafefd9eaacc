import { ImagePlus, SendHorizontal } from "lucide-react";
import { useEffect, useEffectEvent, useRef, useState, type ClipboardEvent, type FormEvent } from "react";
import { cutText, pickFiles } from "@/lib";
import { IconButton, TextInput } from "@/ui";
import { EmojiButton } from "./EmojiPicker";
import { checkImage, IMAGE_TYPES, PendingImage } from "./PendingImage";
import "./composer.css";

const MAX_LENGTH = 500;

interface MessageComposerProps {
  placeholder: string;
  /** Offers images and emoji. */
  images?: boolean;
  onSend(text: string, image: File | null): void;
  onTyping?(typing: boolean): void;
}

export function MessageComposer({ placeholder, images, onSend, onTyping }: MessageComposerProps) {
  const [text, setText] = useState("");
  const [image, setImage] = useState<File | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const focus = () => input.current?.focus();

  const stopTyping = useEffectEvent(() => onTyping?.(false));
  useEffect(() => () => stopTyping(), []);

  function change(typed: string) {
    setText(typed);
    onTyping?.(typed.trim() !== "");
  }

  function addEmoji(emoji: string) {
    change(cutText(text + emoji, MAX_LENGTH));
    focus();
  }

  function attach(file: File | undefined) {
    if (file && checkImage(file)) setImage(file);
    focus();
  }

  const chooseImage = async () => attach((await pickFiles(IMAGE_TYPES.join(",")))[0]);

  function paste(event: ClipboardEvent) {
    const pasted = [...event.clipboardData.files].find(({ type }) => type.startsWith("image/"));
    if (!images || !pasted) return;
    event.preventDefault();
    attach(pasted);
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    onSend(text.trim(), image);
    setText("");
    setImage(null);
    focus();
  }

  return (
    <footer className="chat-composer">
      {image && <PendingImage image={image} onRemove={() => setImage(null)} />}
      <div className="inline">
        {images && (
          <IconButton variant="subtle" icon={ImagePlus} label="Send an image (PNG or JPG)" onClick={chooseImage} />
        )}
        {images && <EmojiButton onPick={addEmoji} />}
        <form className="inline grow" onSubmit={submit}>
          <TextInput
            ref={input}
            autoFocus
            className="grow"
            placeholder={placeholder}
            maxLength={MAX_LENGTH}
            value={text}
            onChange={change}
            onPaste={paste}
          />
          <IconButton
            type="submit"
            variant="primary"
            icon={SendHorizontal}
            label="Send"
            disabled={!text.trim() && !image}
          />
        </form>
      </div>
    </footer>
  );
}

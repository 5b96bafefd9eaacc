import { X } from "lucide-react";
import { useCallback } from "react";
import { MIB } from "@/lib";
import { toast } from "@/state";
import { IconButton } from "@/ui";

export const IMAGE_TYPES = ["image/png", "image/jpeg"];
const MAX_IMAGE_BYTES = 6 * MIB;

/** Whether the file can be sent. If not, the player is told why. */
export function checkImage({ type, size }: File): boolean {
  if (!IMAGE_TYPES.includes(type)) toast("That isn't an image", "Pick a PNG or JPG.", "error");
  else if (size > MAX_IMAGE_BYTES) toast("That image is too big", "Images can be up to 6 MB.", "error");
  else return true;
  return false;
}

/** The image that goes with the next message. */
export function PendingImage({ image, onRemove }: { image: File; onRemove(): void }) {
  const showPreview = useCallback(
    (element: HTMLImageElement) => {
      const url = URL.createObjectURL(image);
      element.src = url;
      return () => URL.revokeObjectURL(url);
    },
    [image],
  );
  return (
    <div className="chat-pending">
      <img ref={showPreview} alt="" />
      <div className="grow">
        <div className="ellipsis" data-no-i18n>
          {image.name}
        </div>
        <div className="muted">{`${(image.size / MIB).toFixed(1)} MB · add a message or press Send`}</div>
      </div>
      <IconButton size="sm" variant="subtle" icon={X} label="Remove image" onClick={onRemove} />
    </div>
  );
}

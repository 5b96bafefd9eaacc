import { ChevronDown } from "lucide-react";
import { useState } from "react";
import { loadedOnUse, Modal } from "@/ui";

const VersionsPage = loadedOnUse(async () => (await import("./VersionsPage")).VersionsPage);

/** The chevron beside the play button, which opens the Versions page as a dialog. */
export function VersionPickerButton({ disabled }: { disabled: boolean }) {
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  return (
    <>
      <button
        type="button"
        className="play-seg"
        data-tour="version"
        title="Change version"
        aria-label="Change version"
        disabled={disabled}
        onClick={() => setOpen(true)}
      >
        <ChevronDown size={22} strokeWidth={2.75} />
      </button>
      {open && (
        <Modal label="Select a version" width={1160} className="versions-dialog" onClose={close}>
          <VersionsPage overlay onClose={close} />
        </Modal>
      )}
    </>
  );
}

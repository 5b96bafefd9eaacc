import { X } from "lucide-react";
import { useId, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { Button } from "./Button";
import { classes } from "./classes";
import { useEscape } from "./useEscape";
import { useFocusTrap } from "./useFocusTrap";

export interface ModalProps {
  title?: ReactNode;
  description?: ReactNode;
  /** The accessible name of a dialog that draws its own heading. */
  label?: string;
  /** Called for Escape, the close button and a press beside the dialog. Leave it out while the dialog must stay. */
  onClose?: () => void;
  /** The buttons at the bottom. */
  actions?: ReactNode;
  width?: number;
  className?: string;
  children?: ReactNode;
}

export function Modal({ title, description, label, onClose, actions, width = 460, className, children }: ModalProps) {
  const titleId = useId();
  const focusTrap = useFocusTrap();
  useEscape(onClose);
  return createPortal(
    <div className="backdrop" onMouseDown={(event) => event.target === event.currentTarget && onClose?.()}>
      <div
        role="dialog"
        aria-modal
        aria-label={label}
        aria-labelledby={title ? titleId : undefined}
        className={classes("modal", className)}
        style={{ width }}
        {...focusTrap}
      >
        {onClose && (
          <button type="button" className="modal-close" aria-label="Close" onClick={onClose}>
            <X size={17} />
          </button>
        )}
        {title && (
          <header className="modal-head">
            <h2 id={titleId}>{title}</h2>
            {description && <p>{description}</p>}
          </header>
        )}
        {children}
        {actions && <footer className="modal-actions">{actions}</footer>}
      </div>
    </div>,
    document.body,
  );
}

interface ConfirmDialogProps extends Omit<ModalProps, "actions" | "onClose"> {
  confirmLabel: ReactNode;
  cancelLabel?: ReactNode;
  danger?: boolean;
  busy?: boolean;
  onConfirm(): void;
  onCancel(): void;
}

export function ConfirmDialog({
  confirmLabel,
  cancelLabel = "Cancel",
  danger,
  busy,
  onConfirm,
  onCancel,
  ...modal
}: ConfirmDialogProps) {
  const actions = (
    <>
      <Button disabled={busy} onClick={onCancel}>
        {cancelLabel}
      </Button>
      <Button variant="primary" danger={danger} busy={busy} onClick={onConfirm}>
        {confirmLabel}
      </Button>
    </>
  );
  return <Modal {...modal} actions={actions} onClose={busy ? undefined : onCancel} />;
}

import { Button } from "@/ui";

interface MenuQuestionProps {
  text: string;
  confirmLabel: string;
  onConfirm(): void;
  onCancel(): void;
}

/** Asked inside the menu: a press in a dialog would count as outside and close it. */
export function MenuQuestion({ text, confirmLabel, onConfirm, onCancel }: MenuQuestionProps) {
  return (
    <div role="alert" className="account-menu-form">
      <p>{text}</p>
      <div className="inline">
        <Button variant="primary" size="sm" danger onClick={onConfirm}>
          {confirmLabel}
        </Button>
        <Button size="sm" onClick={onCancel}>
          Cancel
        </Button>
      </div>
    </div>
  );
}

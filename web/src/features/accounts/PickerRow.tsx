import { X } from "lucide-react";
import type { Account } from "@/bridge";
import { named } from "@/i18n";
import { Badge, Button, classes, IconButton, PlayerHead, Spinner } from "@/ui";

const NUMBERED_ROWS = 9;
const FIRST_DELAY_MS = 80;
const ROW_DELAY_MS = 45;

interface PickerRowProps {
  account: Account;
  index: number;
  selected: boolean;
  busy: boolean;
  disabled: boolean;
  onSelect(): void;
  onPick(): void;
  onRemove(): void;
}

export function PickerRow({ account, index, selected, busy, disabled, onSelect, onPick, onRemove }: PickerRowProps) {
  return (
    <div
      className={classes("picker-row", selected && "selected")}
      style={{ animationDelay: `${FIRST_DELAY_MS + index * ROW_DELAY_MS}ms` }}
      onPointerMove={onSelect}
    >
      <button type="button" className="picker-account" disabled={disabled} onFocus={onSelect} onClick={onPick}>
        <PlayerHead uuid={account.id} name={account.name} size={40} />
        <span className="grow">
          <strong data-no-i18n>{account.name}</strong>
          <span className="muted">{account.type === "offline" ? "No premium" : "Microsoft"}</span>
        </span>
        {account.active && <Badge tone="accent">last used</Badge>}
        {busy ? <Spinner /> : index < NUMBERED_ROWS && <kbd>{index + 1}</kbd>}
      </button>
      <IconButton
        variant="subtle"
        size="sm"
        icon={X}
        label={`Remove ${named(account.name)}`}
        title="Remove from this PC"
        disabled={disabled}
        onClick={onRemove}
      />
    </div>
  );
}

interface RemovalQuestionProps {
  name: string;
  busy: boolean;
  onRemove(): void;
  onKeep(): void;
}

export function RemovalQuestion({ name, busy, onRemove, onKeep }: RemovalQuestionProps) {
  return (
    <div className="picker-row asking">
      <span className="grow">{`Remove ${named(name)} from this PC?`}</span>
      <Button variant="primary" size="sm" danger busy={busy} onClick={onRemove}>
        Remove
      </Button>
      <Button size="sm" autoFocus disabled={busy} onClick={onKeep}>
        Keep
      </Button>
    </div>
  );
}

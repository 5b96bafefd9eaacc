import { UserPlus } from "lucide-react";
import { useState, type FormEvent } from "react";
import { toast } from "@/state";
import { Button, MenuItem, TextInput } from "@/ui";
import { isPlayerName, MAX_NAME_LENGTH, NAME_RULE } from "./rules";

export function AddGuestItem({ onAdd }: { onAdd(name: string): void }) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState("");

  function submit(event: FormEvent) {
    event.preventDefault();
    if (isPlayerName(name.trim())) onAdd(name.trim());
    else toast("Pick another name", NAME_RULE, "error");
  }

  return (
    <>
      <MenuItem icon={UserPlus} aria-expanded={open} onClick={() => setOpen(!open)}>
        Add an account without premium
      </MenuItem>
      {open && (
        <form className="account-menu-form" onSubmit={submit}>
          <div className="inline">
            <TextInput
              autoFocus
              className="grow"
              placeholder="Player name"
              maxLength={MAX_NAME_LENGTH}
              value={name}
              onChange={setName}
            />
            <Button type="submit" variant="primary">
              Add
            </Button>
          </div>
        </form>
      )}
    </>
  );
}

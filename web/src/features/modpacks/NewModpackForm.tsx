import { useState, type FormEvent } from "react";
import { Button, TextInput, useEscape } from "@/ui";
import { MAX_NAME_LENGTH } from "./rules";
import type { Modpacks } from "./useModpacks";

export function NewModpackForm({ modpacks, onClose }: { modpacks: Modpacks; onClose(): void }) {
  const [name, setName] = useState("");
  useEscape(onClose);

  async function save(event: FormEvent) {
    event.preventDefault();
    if (await modpacks.saveEnabled(name)) onClose();
  }

  return (
    <form className="card inline modpacks-form" onSubmit={save}>
      <TextInput
        autoFocus
        aria-label="Name"
        placeholder="Practice, BedWars..."
        maxLength={MAX_NAME_LENGTH}
        value={name}
        onChange={setName}
      />
      <span className="muted grow">{`${modpacks.mods.filter((mod) => mod.enabled).length} mods on right now go into it`}</span>
      <Button variant="subtle" onClick={onClose}>
        Cancel
      </Button>
      <Button type="submit" variant="primary" disabled={!name.trim()}>
        Save
      </Button>
    </form>
  );
}

import { UserPlus } from "lucide-react";
import { useState, type FormEvent } from "react";
import { asPlayerName, PLAYER_NAME_LENGTH } from "@/lib";
import { IconButton, TextInput } from "@/ui";
import { addFriend } from "../store/friends";

export function AddFriend() {
  const [name, setName] = useState("");

  function submit(event: FormEvent) {
    event.preventDefault();
    void addFriend(name);
    setName("");
  }

  return (
    <form className="fr-field" onSubmit={submit}>
      <TextInput
        className="grow"
        placeholder="Add friend by name"
        value={name}
        onChange={(text) => setName(asPlayerName(text))}
      />
      <IconButton
        type="submit"
        variant="primary"
        icon={UserPlus}
        label="Add friend"
        disabled={name.length < PLAYER_NAME_LENGTH.min}
      />
    </form>
  );
}

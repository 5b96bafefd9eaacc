import { useRef, useState, type KeyboardEvent } from "react";
import { TextInput } from "@/ui";

const MAX_NAME_LENGTH = 80;

/** `onDone` gets the new name, or nothing when the name is to stay. */
export function RenameField({ name, onDone }: { name: string; onDone(newName?: string): void }) {
  const [value, setValue] = useState(name);
  // Taking the field away blurs it, which must not confirm once more.
  const finished = useRef(false);

  function finish(newName: string) {
    if (finished.current) return;
    finished.current = true;
    onDone(newName && newName !== name ? newName : undefined);
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.key !== "Enter" && event.key !== "Escape") return;
    event.preventDefault();
    finish(event.key === "Enter" ? value.trim() : name);
  }

  return (
    <TextInput
      autoFocus
      className="grow"
      aria-label="Name"
      maxLength={MAX_NAME_LENGTH}
      value={value}
      onChange={setValue}
      onFocus={(event) => event.target.select()}
      onKeyDown={onKeyDown}
      onBlur={() => finish(value.trim())}
    />
  );
}

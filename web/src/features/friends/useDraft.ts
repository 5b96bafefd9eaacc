import { useState, type KeyboardEvent } from "react";

/** A stored text that is edited in place: saved when the field is left or on Enter, dropped on Escape. */
export function useDraft(stored: string | null | undefined, save: (text: string) => void) {
  const [draft, setDraft] = useState<string | null>(null);
  const saved = stored ?? "";

  function onBlur() {
    if (draft !== null && draft.trim() !== saved) save(draft);
    setDraft(null);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === "Enter") event.currentTarget.blur();
    if (event.key === "Escape") setDraft(null);
  }

  return {
    editing: draft !== null,
    start: () => setDraft(saved),
    inputProps: { value: draft ?? saved, onChange: setDraft, onBlur, onKeyDown },
  };
}

export type Draft = ReturnType<typeof useDraft>;

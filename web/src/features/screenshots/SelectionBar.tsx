import { Trash2, X } from "lucide-react";
import { useShortcutKeys } from "@/lib";
import { formatCount } from "@/service";
import { Button, IconButton } from "@/ui";
import type { Gallery } from "./useGallery";

export function SelectionBar({ selection, gallery }: { selection: ReadonlySet<string>; gallery: Gallery }) {
  const { shown, select, trash, deleting } = gallery;
  const selectAll = () => select(new Set(shown.map(({ id }) => id)));
  const remove = () => trash([...selection]);
  const leave = () => select(undefined);

  useShortcutKeys((event) => {
    if (event.key === "Escape") leave();
    if (event.key === "Delete") remove();
    if (event.key.toLowerCase() === "a" && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      selectAll();
    }
  });

  return (
    <div className="inline shots-selection">
      <b className="grow">
        {selection.size === 0 ? "Click screenshots to select them" : `${formatCount(selection.size)} selected`}
      </b>
      <Button size="sm" onClick={selectAll}>
        Select all
      </Button>
      <Button size="sm" danger icon={Trash2} busy={deleting} disabled={selection.size === 0} onClick={remove}>
        Delete
      </Button>
      <IconButton size="sm" variant="subtle" icon={X} label="Cancel" onClick={leave} />
    </div>
  );
}

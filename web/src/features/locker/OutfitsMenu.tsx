import { Layers } from "lucide-react";
import { useEffect, useState, type FormEvent } from "react";
import { cutText, ignore } from "@/lib";
import { serviceApi, type Locker, type Outfit, type Slots, type User } from "@/service";
import { toast, useAction, useLoad, type Action } from "@/state";
import { Badge, Button, Empty, Popover, TextInput } from "@/ui";
import { OutfitRow } from "./OutfitRow";
import { adoptStoredOutfits, filledSlots, MAX_NAME_LENGTH, MAX_OUTFITS, wearOutfit } from "./outfits";

const loadOutfits = async () => (await serviceApi.outfits()).outfits;

interface SaveFormProps {
  worn: Slots;
  fallbackName: string;
  disabled: boolean;
  onSaved(): Promise<void>;
}

function SaveForm({ worn, fallbackName, disabled, onSaved }: SaveFormProps) {
  const [typed, setTyped] = useState("");
  const { run, busy } = useAction();
  const bare = filledSlots(worn).length === 0;

  function save(event: FormEvent) {
    event.preventDefault();
    if (busy || disabled) return;
    if (bare) return toast("Nothing to save", "Equip something first, then save it as an outfit.");
    const name = cutText(typed.trim() || fallbackName, MAX_NAME_LENGTH);
    void run("Couldn't save the outfit", async () => {
      await serviceApi.saveOutfit(name, worn);
      await onSaved();
      setTyped("");
      toast("Outfit saved", `“${name}” is ready to wear any time, here and in game.`);
    });
  }

  // The button does not submit, since a disabled submit button would also keep Enter from explaining itself.
  return (
    <form className="inline" onSubmit={save}>
      <TextInput
        className="grow"
        placeholder="Name this outfit"
        maxLength={MAX_NAME_LENGTH}
        value={typed}
        onChange={setTyped}
      />
      <Button
        variant="primary"
        title={bare ? "Equip something first" : "Save what you're wearing now"}
        busy={busy}
        disabled={disabled || bare}
        onClick={save}
      >
        Save current
      </Button>
    </form>
  );
}

export function OutfitsMenu({ user, locker, action }: { user: User; locker: Locker; action: Action }) {
  const { data: outfits = [], reload, setData } = useLoad(loadOutfits, { enabled: false });
  const [open, setOpen] = useState(false);
  useEffect(() => void adoptStoredOutfits(user.uuid).then(reload), [user, reload]);

  function toggle() {
    if (!open) void reload();
    setOpen(!open);
  }

  async function wear(outfit: Outfit) {
    if (await action.run("Couldn't change your outfit", () => wearOutfit(outfit))) setOpen(false);
  }

  function remove(outfit: Outfit) {
    setData(outfits.filter((other) => other !== outfit));
    serviceApi.deleteOutfit(outfit.id).catch(ignore);
  }

  const button = (
    <Button icon={Layers} aria-expanded={open} disabled={locker.owned.length === 0} onClick={toggle}>
      Outfits
      {outfits.length > 0 && <Badge tone="accent">{outfits.length}</Badge>}
    </Button>
  );
  return (
    <Popover open={open} onClose={() => setOpen(false)} anchor={button} align="start" className="outfit-menu">
      <SaveForm
        worn={locker.equipped}
        fallbackName={`Outfit ${outfits.length + 1}`}
        disabled={action.busy}
        onSaved={reload}
      />
      {outfits.length === 0 && (
        <Empty
          title="No outfits yet"
          text={`Put together a look, give it a name and save it. Switch between up to ${MAX_OUTFITS} with one click.`}
        />
      )}
      <ul>
        {outfits.map((outfit) => (
          <OutfitRow
            key={outfit.id}
            outfit={outfit}
            locker={locker}
            busy={action.busy}
            onWear={() => wear(outfit)}
            onDelete={() => remove(outfit)}
          />
        ))}
      </ul>
    </Popover>
  );
}

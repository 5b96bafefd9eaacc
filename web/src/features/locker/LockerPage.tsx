import { Dices, Paintbrush, UserRound } from "lucide-react";
import { useState } from "react";
import { CapeEditor } from "@/features/capes";
import { useRequestedCosmetic } from "@/features/store";
import type { Cosmetic, Locker } from "@/service";
import { toast, useAction, useApp } from "@/state";
import { Button, PageHead } from "@/ui";
import { equipAtRandom } from "./equip";
import { OutfitsMenu } from "./OutfitsMenu";
import { OwnedItems } from "./OwnedItems";
import { ShelfChips } from "./ShelfChips";
import type { Shelf } from "./shelves";
import { SkinDialog } from "./SkinDialog";
import { StageCard } from "./StageCard";
import "./locker.css";
import "./outfits.css";

const NOTHING_OWNED: Locker = { owned: [], equipped: {} };
const RANDOM = "random";

export function LockerPage() {
  const user = useApp((state) => state.user);
  const locker = useApp((state) => state.locker) ?? NOTHING_OWNED;
  const action = useAction();
  const [shelf, setShelf] = useState<Shelf>(null);
  const [hovered, setHovered] = useState<Cosmetic>();
  const [dialog, setDialog] = useState<"skin" | "cape">();
  const closeDialog = () => setDialog(undefined);

  useRequestedCosmetic(locker.owned, (item) => {
    setShelf(item.category);
    setHovered(item);
  });

  async function rollOutfit() {
    await equipAtRandom(locker);
    toast("New outfit", "One random pick in every slot. Hit it again for another.");
  }

  return (
    <>
      <div className="locker-head">
        <PageHead title="Locker" description="Whatever you equip here shows up in game instantly, even mid-match.">
          {user && <OutfitsMenu user={user} locker={locker} action={action} />}
          <Button
            icon={Dices}
            title="Equip a random cosmetic in every slot you own something for"
            busy={action.isBusy(RANDOM)}
            disabled={locker.owned.length === 0 || action.busy}
            onClick={() => action.run("Couldn't change your outfit", rollOutfit, RANDOM)}
          >
            Random outfit
          </Button>
          <Button icon={UserRound} onClick={() => setDialog("skin")}>
            Change skin
          </Button>
          <Button
            icon={Paintbrush}
            title="Paint your own cape on the Minecraft template and export it"
            onClick={() => setDialog("cape")}
          >
            Cape editor
          </Button>
        </PageHead>
      </div>
      <div className="locker-columns">
        <StageCard locker={locker} shelf={shelf} onShelf={setShelf} hovered={hovered} />
        <div className="stack">
          <ShelfChips locker={locker} shelf={shelf} onShelf={setShelf} />
          <OwnedItems locker={locker} shelf={shelf} action={action} onHover={setHovered} />
        </div>
      </div>
      {dialog === "skin" && <SkinDialog onClose={closeDialog} />}
      {dialog === "cape" && <CapeEditor onClose={closeDialog} />}
    </>
  );
}

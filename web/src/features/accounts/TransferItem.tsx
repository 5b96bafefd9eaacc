import { ArrowRightLeft } from "lucide-react";
import { useState } from "react";
import { orvel, type Account } from "@/bridge";
import { toast, type Action } from "@/state";
import { MenuItem } from "@/ui";
import { changeAccount } from "./accountChanges";
import { MenuQuestion } from "./MenuQuestion";

const READING_TIME_MS = 1200;

/** Moves what a guest account has earned to the signed-in Microsoft account. */
export function TransferItem({ guest, username, run }: { guest: Account; username: string; run: Action["run"] }) {
  const [asking, setAsking] = useState(false);

  async function transfer() {
    const { coins, cosmetics, friends } = await orvel.accounts.transferGuest(guest.id);
    toast("Progress moved", `${coins} coins, ${cosmetics} cosmetics and ${friends} friends are now on ${username}.`);
    await new Promise((resolve) => setTimeout(resolve, READING_TIME_MS));
  }

  return (
    <>
      <MenuItem icon={ArrowRightLeft} aria-expanded={asking} onClick={() => setAsking(!asking)}>
        {`Move ${guest.name}'s progress here`}
      </MenuItem>
      {asking && (
        <MenuQuestion
          text={`Move ${guest.name}'s coins, cosmetics, level, records and friends to ${username}? ${guest.name} is deleted afterwards. This can't be undone.`}
          confirmLabel="Continue"
          onConfirm={() => run("Couldn't move your progress", () => changeAccount(transfer))}
          onCancel={() => setAsking(false)}
        />
      )}
    </>
  );
}

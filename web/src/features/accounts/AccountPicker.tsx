import { Plus } from "lucide-react";
import { useEffect, useEffectEvent, useState } from "react";
import { orvel, type Account } from "@/bridge";
import { ignore } from "@/lib";
import { useAction, useApp } from "@/state";
import { Button, Checkbox, Emblem, useEscape } from "@/ui";
import { changeAccount, pickAccount } from "./accountChanges";
import { AccountScreen } from "./AccountScreen";
import { PickerRow, RemovalQuestion } from "./PickerRow";
import "./picker.css";

const ARROW_STEPS: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 };
const ADDING = "adding";

export function AccountPicker() {
  const accounts = useApp((state) => state.accounts);
  const [selected, setSelected] = useState(() =>
    Math.max(
      0,
      accounts.findIndex(({ active }) => active),
    ),
  );
  const [removing, setRemoving] = useState<string>();
  const [stopAsking, setStopAsking] = useState(false);
  const { run, busy, isBusy } = useAction();

  function pick(account: Account | undefined) {
    if (!account || busy) return;
    const choose = async () => {
      if (stopAsking) await orvel.settings.set({ accountPicker: false }).catch(ignore);
      await orvel.accounts.setActive(account.id);
    };
    void run("Couldn't switch account", () => pickAccount(choose), account.id);
  }

  const add = () => run("Couldn't add the account", () => pickAccount(orvel.accounts.addMicrosoft), ADDING);
  const remove = ({ id }: Account) =>
    run("Couldn't remove the account", () => changeAccount(() => orvel.accounts.remove(id)));

  const handleKey = useEffectEvent(({ key, target }: KeyboardEvent) => {
    if (busy || removing) return;
    const step = ARROW_STEPS[key];
    // A button that the player has tabbed to answers Enter itself.
    if (key === "Enter" && !(target instanceof HTMLButtonElement)) pick(accounts[selected]);
    else if (step) setSelected((selected + step + accounts.length) % accounts.length);
    else if (/^[1-9]$/.test(key)) pick(accounts[Number(key) - 1]);
  });
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => handleKey(event);
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
  useEscape(() => setRemoving(undefined));

  return (
    <AccountScreen sparks={28}>
      <div className="account-pane picker">
        <header className="account-head">
          <Emblem size={56} />
          <h1>Who's playing?</h1>
          <p>Pick the account to use this time.</p>
        </header>
        {accounts.map((account, index) =>
          removing === account.id ? (
            <RemovalQuestion
              key={account.id}
              name={account.name}
              busy={busy}
              onRemove={() => remove(account)}
              onKeep={() => setRemoving(undefined)}
            />
          ) : (
            <PickerRow
              key={account.id}
              account={account}
              index={index}
              selected={index === selected}
              busy={isBusy(account.id)}
              disabled={busy}
              onSelect={() => setSelected(index)}
              onPick={() => pick(account)}
              onRemove={() => setRemoving(account.id)}
            />
          ),
        )}
        <Button icon={Plus} busy={isBusy(ADDING)} disabled={busy} onClick={add}>
          Add a Microsoft account
        </Button>
        <footer className="account-foot">
          <Checkbox checked={stopAsking} onChange={setStopAsking}>
            Don't ask again, open the last account straight away
          </Checkbox>
          <p className="muted">You can turn this back on in Settings.</p>
        </footer>
      </div>
    </AccountScreen>
  );
}

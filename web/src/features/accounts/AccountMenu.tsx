import { Check, LogOut, Plus } from "lucide-react";
import { orvel, type Account } from "@/bridge";
import { formatCount, type User } from "@/service";
import { useAction, useApp } from "@/state";
import { MenuItem, PlayerHead } from "@/ui";
import { changeAccount } from "./accountChanges";
import { AddGuestItem } from "./AddGuestItem";
import { GuestSecurity } from "./GuestSecurity";
import { guestsAllowed } from "./rules";
import { TransferItem } from "./TransferItem";

function AccountItem({ account, onChoose }: { account: Account; onChoose(): void }) {
  return (
    <MenuItem aria-current={account.active} onClick={account.active ? undefined : onChoose}>
      <PlayerHead uuid={account.id} name={account.name} />
      <span className="ellipsis" data-no-i18n>
        {account.name}
      </span>
      <span className="grow muted">{account.type === "offline" && "No premium"}</span>
      {account.active && <Check size={15} color="var(--orvel)" />}
    </MenuItem>
  );
}

export function AccountMenu({ user }: { user: User }) {
  const accounts = useApp((state) => state.accounts);
  const offerGuest = useApp(guestsAllowed);
  const { run, busy } = useAction();
  const active = accounts.find((account) => account.active);
  const guests = accounts.filter((account) => account.type === "offline");
  const change = (failure: string, work: () => Promise<unknown>) => run(failure, () => changeAccount(work));

  return (
    <fieldset disabled={busy}>
      <header className="account-menu-head">
        <PlayerHead uuid={user.uuid} name={user.username} size={48} />
        <div className="grow">
          <h3 data-no-i18n>{user.username}</h3>
          <span className="sensitive">{formatCount(user.coins)}</span>
          <span> coins</span>
        </div>
      </header>
      <section>
        <div className="list-heading account-menu-label">Accounts</div>
        {accounts.map((account) => (
          <AccountItem
            key={account.id}
            account={account}
            onChoose={() => change("Couldn't switch account", () => orvel.accounts.setActive(account.id))}
          />
        ))}
        <MenuItem icon={Plus} onClick={() => change("Couldn't add the account", orvel.accounts.addMicrosoft)}>
          Add a Microsoft account
        </MenuItem>
        {offerGuest && (
          <AddGuestItem onAdd={(name) => change("Couldn't add the account", () => orvel.accounts.addOffline(name))} />
        )}
      </section>
      <section>
        {active?.type === "offline" && (
          <GuestSecurity account={active} hasPassword={user.guestPassword === true} run={run} />
        )}
        {active?.type === "microsoft" &&
          guests.map((guest) => <TransferItem key={guest.id} guest={guest} username={user.username} run={run} />)}
      </section>
      {active && (
        <section>
          <MenuItem
            icon={LogOut}
            danger
            onClick={() => change("Couldn't sign out", () => orvel.accounts.remove(active.id))}
          >
            Sign out of this account
          </MenuItem>
        </section>
      )}
    </fieldset>
  );
}

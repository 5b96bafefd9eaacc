import { Copy, KeyRound, Lock } from "lucide-react";
import { useState } from "react";
import { orvel, type Account, type RecoveryCode } from "@/bridge";
import { copyText, ignore } from "@/lib";
import { appStore, toast, type Action } from "@/state";
import { Button, MenuItem } from "@/ui";
import { PasswordForm } from "./PasswordForm";

interface GuestSecurityProps {
  account: Account;
  hasPassword: boolean;
  run: Action["run"];
}

/** The two ways into a guest account from another PC: its recovery code and its password. */
export function GuestSecurity({ account, hasPassword, run }: GuestSecurityProps) {
  const [recovery, setRecovery] = useState<RecoveryCode>();
  const [editing, setEditing] = useState(false);

  function toggleCode() {
    if (recovery) setRecovery(undefined);
    else void run("No recovery code", async () => setRecovery(await orvel.accounts.recoveryCode(account.id)));
  }

  const copy = (code: string) =>
    run("Couldn't copy", async () => {
      await copyText(code);
      toast("Copied", "Keep it private: anyone with it can use this account.");
    });

  async function changePassword(password: string | null) {
    await orvel.accounts.setPassword(account.id, password);
    // The service has replaced the code.
    setRecovery(undefined);
    setEditing(false);
    await appStore.getState().refreshUser().catch(ignore);
  }

  const save = (password: string) =>
    run("Couldn't save the password", async () => {
      await changePassword(password);
      toast(
        "Password saved",
        "Other PCs were signed out and your recovery code changed. Sign in anywhere with your name and this password.",
      );
    });

  const remove = () =>
    run("Couldn't remove the password", async () => {
      await changePassword(null);
      toast(
        "Password removed",
        "Your recovery code changed. Copy the new one from this menu to sign in on another PC.",
      );
    });

  return (
    <>
      <MenuItem icon={KeyRound} aria-expanded={recovery !== undefined} onClick={toggleCode}>
        Recovery code
      </MenuItem>
      {recovery && (
        <div className="account-menu-form">
          <div className="inline">
            <code className="grow select-all sensitive" data-no-i18n>
              {recovery.code}
            </code>
            <Button size="sm" icon={Copy} onClick={() => copy(recovery.code)}>
              Copy
            </Button>
          </div>
          <p>{`Use it to sign in to ${recovery.name} on another PC. Keep it private.`}</p>
        </div>
      )}
      <MenuItem icon={Lock} aria-expanded={editing} onClick={() => setEditing(!editing)}>
        {hasPassword ? "Change password" : "Set a password"}
      </MenuItem>
      {editing && <PasswordForm onSave={save} onRemove={hasPassword ? remove : undefined} />}
    </>
  );
}

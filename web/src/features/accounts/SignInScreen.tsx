import { CircleAlert, Grid2x2, ShieldCheck } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { errorMessage } from "@/lib";
import { openLink, useApp } from "@/state";
import { Button, Emblem, Notice } from "@/ui";
import { changeAccount } from "./accountChanges";
import { AccountScreen } from "./AccountScreen";
import { GuestForm } from "./GuestForm";
import { guestsAllowed } from "./rules";

const EXPLAINED_ON_DISCORD = /early access|maintenance|beta builds|discord/i;

function SignInError({ text }: { text: string }) {
  return (
    <>
      <Notice tone="bad" icon={CircleAlert}>
        {text}
      </Notice>
      {EXPLAINED_ON_DISCORD.test(text) && (
        <Button onClick={() => openLink("/discord")}>Join our Discord to know more</Button>
      )}
    </>
  );
}

export function SignInScreen({ initialError = "" }: { initialError?: string }) {
  const [error, setError] = useState(initialError);
  const [busyWith, setBusyWith] = useState<"microsoft" | "guest">();
  const [guestFormOpen, setGuestFormOpen] = useState(false);
  const offerGuest = useApp(guestsAllowed);

  async function signIn(way: typeof busyWith, addAccount: () => Promise<unknown>) {
    setError("");
    setBusyWith(way);
    try {
      await changeAccount(addAccount);
    } catch (failure) {
      setError(errorMessage(failure));
      setBusyWith(undefined);
    }
  }

  const shownError = error && <SignInError text={error} />;
  return (
    <AccountScreen sparks={36}>
      <div className="account-pane">
        <header className="account-head">
          <Emblem size={64} />
          <h1>Welcome to Orvel</h1>
          <p>Sign in with the Microsoft account that owns Minecraft. Your cosmetics are tied to it.</p>
        </header>
        <Button
          variant={guestFormOpen ? "ghost" : "primary"}
          size="lg"
          icon={Grid2x2}
          busy={busyWith === "microsoft"}
          disabled={busyWith !== undefined}
          onClick={() => signIn("microsoft", orvel.accounts.addMicrosoft)}
        >
          Continue with Microsoft
        </Button>
        {!guestFormOpen && shownError}
        <p className="account-note">
          <ShieldCheck size={14} />
          We never see your password — you sign in on Microsoft's own page.
        </p>
        {offerGuest && !guestFormOpen && (
          <footer className="account-foot">
            <button type="button" className="link" onClick={() => setGuestFormOpen(true)}>
              Don't have Minecraft premium? Play without it
            </button>
          </footer>
        )}
      </div>
      {guestFormOpen && (
        <GuestForm
          busy={busyWith === "guest"}
          disabled={busyWith !== undefined}
          onSubmit={(addGuest) => signIn("guest", addGuest)}
        >
          {shownError}
        </GuestForm>
      )}
    </AccountScreen>
  );
}

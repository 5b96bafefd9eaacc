import { TriangleAlert } from "lucide-react";
import { useState, type FormEvent, type ReactNode } from "react";
import { Button, Field, TextInput } from "@/ui";
import { useNameStatus, type NameStatus } from "./guestName";
import { signInAsGuest, type GuestMode } from "./guestSignIn";
import { MAX_NAME_LENGTH } from "./rules";

interface GuestFormProps {
  busy: boolean;
  disabled: boolean;
  onSubmit(addGuest: () => Promise<unknown>): void;
  /** The last failure, shown above the button. */
  children: ReactNode;
}

function modeOf(status: NameStatus | undefined, recovering: boolean): GuestMode {
  if (recovering) return "recovery-code";
  if (status?.kind === "available") return "new-account";
  return status?.kind === "password" ? "password" : "name-only";
}

export function GuestForm({ busy, disabled, onSubmit, children }: GuestFormProps) {
  const [typedName, setTypedName] = useState("");
  const [password, setPassword] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [recoveryCode, setRecoveryCode] = useState("");
  const [recovering, setRecovering] = useState(false);
  const name = typedName.trim();
  const status = useNameStatus(name);
  const mode = modeOf(status, recovering);

  function submit(event: FormEvent) {
    event.preventDefault();
    if (!disabled) onSubmit(() => signInAsGuest({ mode, name, password, confirmation, recoveryCode }));
  }

  return (
    <form className="account-pane guest-form" onSubmit={submit}>
      <h2>Play without premium</h2>
      <Field label="Player name">
        <TextInput autoFocus maxLength={MAX_NAME_LENGTH} value={typedName} onChange={setTypedName} />
      </Field>
      {status && (
        <p role="status" className={`guest-status ${status.kind}`}>
          {status.text}
        </p>
      )}
      {(mode === "password" || mode === "new-account") && (
        <Field label={mode === "password" ? "Password" : "Password (optional)"}>
          <TextInput type="password" value={password} onChange={setPassword} />
        </Field>
      )}
      {mode === "new-account" && password && (
        <Field label="Confirm password">
          <TextInput type="password" value={confirmation} onChange={setConfirmation} />
        </Field>
      )}
      {mode === "recovery-code" && (
        <Field label="Recovery code">
          <TextInput autoFocus className="sensitive" value={recoveryCode} onChange={setRecoveryCode} />
        </Field>
      )}
      {mode === "new-account" ? (
        <p className="account-note">
          <TriangleAlert size={14} color="var(--warn)" />
          Never use your Microsoft password here. An Orvel password lets you sign in on any PC.
        </p>
      ) : (
        <p className="account-note">
          You can play singleplayer and servers that allow non-premium players. To use your account on another PC, sign
          in with its password or its recovery code.
        </p>
      )}
      {children}
      <Button type="submit" variant="primary" size="lg" busy={busy} disabled={disabled}>
        Play
      </Button>
      {!recovering && (
        <button type="button" className="link" onClick={() => setRecovering(true)}>
          {mode === "password" ? "Forgot it? Use a recovery code" : "Have a recovery code from another PC?"}
        </button>
      )}
    </form>
  );
}

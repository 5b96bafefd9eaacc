import { Check } from "lucide-react";
import { useState, type FormEvent } from "react";
import { toast } from "@/state";
import { Button, TextInput } from "@/ui";
import { MenuQuestion } from "./MenuQuestion";
import { MIN_PASSWORD_LENGTH } from "./rules";

interface PasswordFormProps {
  onSave(password: string): void;
  /** Given when there is a password to remove. */
  onRemove?: () => void;
}

export function PasswordForm({ onSave, onRemove }: PasswordFormProps) {
  const [password, setPassword] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [removing, setRemoving] = useState(false);

  function submit(event: FormEvent) {
    event.preventDefault();
    if (password.length < MIN_PASSWORD_LENGTH) toast("Password too short", "Use at least 8 characters.", "error");
    else if (password !== confirmation)
      toast("Passwords don't match", "Type the same password in both fields.", "error");
    else onSave(password);
  }

  if (removing && onRemove) {
    return (
      <MenuQuestion
        text="Remove the password? Other PCs are signed out, and you'll need the new recovery code to use this account on another PC."
        confirmLabel="Remove password"
        onConfirm={onRemove}
        onCancel={() => setRemoving(false)}
      />
    );
  }
  return (
    <form className="account-menu-form" onSubmit={submit}>
      <TextInput autoFocus type="password" placeholder="New password" value={password} onChange={setPassword} />
      <TextInput type="password" placeholder="Confirm password" value={confirmation} onChange={setConfirmation} />
      <div className="inline">
        <Button type="submit" variant="primary" size="sm" icon={Check}>
          Save
        </Button>
        {onRemove && (
          <Button variant="subtle" size="sm" danger onClick={() => setRemoving(true)}>
            Remove password
          </Button>
        )}
      </div>
      <p>Sign in on any PC with your name and this password. Never use your Microsoft password here.</p>
    </form>
  );
}

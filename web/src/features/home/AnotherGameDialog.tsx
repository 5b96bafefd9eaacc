import { Play } from "lucide-react";
import { useState, type FormEvent } from "react";
import { orvel } from "@/bridge";
import { isPlayerName, MAX_NAME_LENGTH } from "@/features/accounts";
import { asPlayerName } from "@/lib";
import { appStore, startGame, useAction, useLoad } from "@/state";
import { Button, Modal, TextInput } from "@/ui";
import { AccountChoices, VersionChoices } from "./AnotherGameChoices";
import "./another-game.css";

const FAILURE = "Couldn't open another game";

/** Answers the id of the guest account of that name. The selected account stays as it is. */
async function addNick(nick: string): Promise<string> {
  const accounts = await orvel.accounts.addOffline(nick, null, true);
  const added = accounts.find(({ type, name }) => type === "offline" && name.toLowerCase() === nick.toLowerCase());
  if (!added) throw new Error("Couldn't create that nick");
  return added.id;
}

export function AnotherGameDialog({ onClose }: { onClose(): void }) {
  const { data: catalogue } = useLoad(orvel.game.versions);
  const { data: accounts = [], loading } = useLoad(orvel.accounts.list);
  const [version, setVersion] = useState(appStore.getState().version);
  const [chosenId, setChosenId] = useState<string | null>();
  const [nick, setNick] = useState("");
  const { run, busy } = useAction();

  // Null stands for a new nick.
  const accountId = chosenId === undefined ? (accounts.find(({ active }) => !active)?.id ?? null) : chosenId;
  const complete = accountId !== null || isPlayerName(nick);

  function open(event: FormEvent) {
    event.preventDefault();
    if (!complete || busy) return;
    void run(FAILURE, async () => {
      const started = await startGame(version, { accountId: accountId ?? (await addNick(nick)), failure: FAILURE });
      if (started) onClose();
    });
  }

  return (
    <Modal
      title="Open another game"
      description="Minecraft is already open. Pick who plays in the new one and which version."
      width={620}
      onClose={onClose}
    >
      <form className="stack" onSubmit={open}>
        <div className="field-label">Account</div>
        <AccountChoices accounts={accounts} value={accountId} onChange={setChosenId} />
        {accountId === null && !loading && (
          <TextInput
            autoFocus
            placeholder="Nick (3 to 16 letters, numbers or _)"
            maxLength={MAX_NAME_LENGTH}
            value={nick}
            onChange={(text) => setNick(asPlayerName(text))}
          />
        )}
        <div className="field-label">Version</div>
        <VersionChoices catalogue={catalogue} value={version} onChange={setVersion} />
        <footer className="modal-actions">
          <Button onClick={onClose}>Cancel</Button>
          <Button type="submit" variant="primary" icon={Play} busy={busy} disabled={!complete}>
            Open game
          </Button>
        </footer>
      </form>
    </Modal>
  );
}

import { Upload } from "lucide-react";
import { useState } from "react";
import { orvel, type SkinVariant } from "@/bridge";
import { ignore } from "@/lib";
import { serviceApi } from "@/service";
import { appStore, toast, useApp, useAttempt } from "@/state";
import { Button, classes, Modal, Notice } from "@/ui";

const VARIANTS = [
  { value: "classic", label: "Classic", hint: "4-pixel arms (Steve)" },
  { value: "slim", label: "Slim", hint: "3-pixel arms (Alex)" },
] as const;

const GUEST_TEXTS = {
  intro:
    "Pick a 64×64 PNG. Accounts without premium keep their skin on Orvel, so everyone using Orvel sees it in game.",
  uploaded: "Everyone using Orvel sees it in game.",
};

const MICROSOFT_TEXTS = {
  intro: "Pick a 64×64 PNG. It's uploaded to your Minecraft account, so everyone sees it — Orvel or not.",
  uploaded: "It shows here right away; servers can take a few minutes.",
};

export function SkinDialog({ onClose }: { onClose(): void }) {
  const guest = useApp((state) => state.accounts.find(({ active }) => active)?.type === "offline");
  const hasSkin = useApp((state) => Boolean(state.user?.skin));
  const [variant, setVariant] = useState<SkinVariant>("classic");
  const { attempt, busy, error } = useAttempt();
  const texts = guest ? GUEST_TEXTS : MICROSOFT_TEXTS;

  async function upload() {
    const uploaded = await orvel.skin.upload(variant);
    if (!uploaded) return;
    appStore.setState({ skinOverride: uploaded.address });
    // The profile's `skin` is what offers the removal.
    appStore.getState().refreshUser().catch(ignore);
    toast("Skin updated", texts.uploaded);
    onClose();
  }

  async function remove() {
    await serviceApi.removeSkin();
    appStore.setState({ skinOverride: null });
    appStore.getState().refreshUser().catch(ignore);
    toast("Skin removed", "You're back to the default skin.");
    onClose();
  }

  const actions = (
    <>
      {guest && hasSkin && (
        <Button danger disabled={busy} onClick={() => attempt(remove)}>
          Remove my skin
        </Button>
      )}
      <Button variant="primary" icon={Upload} busy={busy} onClick={() => attempt(upload)}>
        Choose file and upload
      </Button>
    </>
  );
  return (
    <Modal title="Change skin" description={texts.intro} actions={actions} onClose={onClose}>
      <div className="stack">
        <div className="locker-variants" role="radiogroup">
          {VARIANTS.map(({ value, label, hint }) => (
            <button
              key={value}
              type="button"
              role="radio"
              aria-checked={value === variant}
              className={classes("option-card", value === variant && "selected")}
              onClick={() => setVariant(value)}
            >
              <b>{label}</b>
              <span className="muted">{hint}</span>
            </button>
          ))}
        </div>
        {error && <Notice tone="bad">{error}</Notice>}
      </div>
    </Modal>
  );
}

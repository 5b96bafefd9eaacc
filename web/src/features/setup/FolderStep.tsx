import { FolderOpen, HardDrive } from "lucide-react";
import { OptionCard, StepHead } from "./OptionCard";
import type { Wizard } from "./useWizard";

export function FolderStep({ wizard }: { wizard: Wizard }) {
  const { custom, defaultFolder, chooseDefault, pick } = wizard.folder;
  const shown = custom ?? defaultFolder;
  return (
    <>
      <StepHead
        title="Where should Orvel keep your game?"
        subtitle="Mods, worlds and settings go here. You can move it later in Settings."
      />
      <div className="setup-grid two">
        <OptionCard
          title="This PC"
          hint="The default folder. Best for most people."
          lead={<HardDrive size={20} className="setup-option-icon" />}
          selected={custom === null}
          onClick={() => void chooseDefault()}
        />
        <OptionCard
          title="Another folder"
          hint="Pick a bigger or faster drive."
          lead={<FolderOpen size={20} className="setup-option-icon" />}
          selected={custom !== null}
          onClick={() => void pick()}
        />
      </div>
      {shown && (
        <p className="setup-path sensitive" data-no-i18n>
          {shown}
        </p>
      )}
    </>
  );
}

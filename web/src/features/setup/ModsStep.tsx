import { OptionCard, StepHead } from "./OptionCard";
import type { Wizard } from "./useWizard";

export function ModsStep({ wizard }: { wizard: Wizard }) {
  const { packs, chosenPacks, togglePack } = wizard;
  return (
    <>
      <StepHead
        title="Add some mods"
        subtitle={`Orvel already includes everything you need. These packs add a few extras for ${wizard.title}.`}
      />
      {packs.length === 0 && (
        <p className="setup-empty">
          There are no packs for this version yet. You can add mods any time from the Mods tab.
        </p>
      )}
      <div className="setup-grid">
        {packs.map((pack) => (
          <OptionCard
            key={pack.id}
            toggles
            accent={pack.accent}
            title={<span data-no-i18n>{pack.name}</span>}
            hint={
              <>
                <span data-no-i18n>{pack.description}</span>
                <small>{`${pack.mods.length} mods`}</small>
              </>
            }
            selected={chosenPacks.includes(pack)}
            onClick={() => togglePack(pack.id)}
          />
        ))}
      </div>
    </>
  );
}

import { LANGUAGES } from "@/i18n";
import { Emblem } from "@/ui";
import { OptionCard, StepHead } from "./OptionCard";
import type { Wizard } from "./useWizard";

export function WelcomeStep() {
  return (
    <div className="setup-welcome">
      <Emblem size={84} />
      <StepHead
        title="Welcome to Orvel Client"
        subtitle="A few quick choices and you're ready to play: your version, your files from Minecraft and how the game should run."
      />
    </div>
  );
}

export function LanguageStep({ wizard }: { wizard: Wizard }) {
  return (
    <>
      <StepHead title="Choose your language" subtitle="You can change it any time in Settings." />
      <div className="setup-grid">
        {LANGUAGES.map(({ id, label }) => (
          <OptionCard
            key={id}
            title={id === "auto" ? "Auto" : <span data-no-i18n>{label}</span>}
            hint={id === "auto" ? "Follows your system language" : undefined}
            selected={wizard.language === id}
            onClick={() => wizard.chooseLanguage(id)}
          />
        ))}
      </div>
    </>
  );
}

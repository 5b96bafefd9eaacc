import { useState } from "react";
import { entryTitle } from "@/lib";
import { Button } from "@/ui";
import { OptionCard, StepHead } from "./OptionCard";
import { shortList, versionCaption } from "./rules";
import type { Wizard } from "./useWizard";

export function VersionStep({ wizard }: { wizard: Wizard }) {
  const [showAll, setShowAll] = useState(false);
  const all = wizard.entries.filter((entry) => entry.flavor === "orvel");
  const short = shortList(wizard.entries, wizard.version);
  const shown = showAll ? all : short;
  return (
    <>
      <StepHead
        title="Which version do you play most?"
        subtitle="Orvel opens on this one. Every other version stays one click away."
      />
      <div className="setup-grid">
        {shown.map((entry) => (
          <OptionCard
            key={entry.id}
            title={<span data-no-i18n>{entryTitle(entry)}</span>}
            hint={versionCaption(entry, all[0])}
            selected={entry.id === wizard.version}
            onClick={() => wizard.chooseVersion(entry.id)}
          />
        ))}
      </div>
      {all.length > short.length && (
        <Button variant="subtle" size="sm" onClick={() => setShowAll(!showAll)}>
          {showAll ? "Show fewer" : `Show all ${all.length} versions`}
        </Button>
      )}
    </>
  );
}

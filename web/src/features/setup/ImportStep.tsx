import { FolderSearch } from "lucide-react";
import { Progress, Skeleton } from "@/ui";
import { OptionCard, StepHead } from "./OptionCard";
import { PART_ROWS, partAmount } from "./rules";
import type { Wizard } from "./useWizard";

function subtitleOf(found: boolean | undefined): string {
  if (found === undefined) return "Checking local Minecraft folders…";
  return found
    ? "Choose what to copy from the detected game folders."
    : "No files to import were found for this profile.";
}

export function ImportStep({ wizard }: { wizard: Wizard }) {
  const { scan, chosen, toggle, importing, progress, copied } = wizard.files;
  return (
    <>
      <StepHead title="Bring over your Minecraft files" subtitle={subtitleOf(scan?.found)} />
      {!scan && <Skeleton count={3} height={58} />}
      {scan?.found && (
        <>
          <p className="setup-path sensitive" data-no-i18n>
            <FolderSearch size={14} />
            {scan.path}
          </p>
          <div className="setup-grid two">
            {scan.parts.map((part) => (
              <OptionCard
                key={part.id}
                toggles
                title={PART_ROWS[part.id]?.title ?? part.id}
                hint={PART_ROWS[part.id]?.hint}
                aside={<span className="setup-amount">{partAmount(part)}</span>}
                selected={chosen.has(part.id)}
                disabled={importing || copied !== undefined}
                onClick={() => toggle(part.id)}
              />
            ))}
          </div>
        </>
      )}
      {progress && <Progress percent={progress.total ? (progress.done / progress.total) * 100 : null} label="Import" />}
      {copied !== undefined && !importing && <p className="setup-done-note">{`Copied to ${wizard.title}.`}</p>}
    </>
  );
}

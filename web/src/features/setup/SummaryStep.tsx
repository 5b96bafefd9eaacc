import { LANGUAGES } from "@/i18n";
import { MB_PER_GB } from "@/lib";
import { StepHead } from "./OptionCard";
import { GRAPHICS_PROFILES } from "./rules";
import type { Wizard } from "./useWizard";

interface LineProps {
  label: string;
  value: string;
  /** A name that stays as it is in every language. */
  raw?: boolean;
  /** Blurred in streamer mode. */
  sensitive?: boolean;
}

function Line({ label, value, raw, sensitive }: LineProps) {
  return (
    <div className="setup-summary-line">
      <span>{label}</span>
      <b className={sensitive ? "sensitive" : undefined} data-no-i18n={raw || sensitive || undefined}>
        {value}
      </b>
    </div>
  );
}

export function SummaryStep({ wizard }: { wizard: Wizard }) {
  const { preferences, chosenPacks, folder, files } = wizard;
  const language = LANGUAGES.find(({ id }) => id === wizard.language)?.label ?? "Auto";
  const graphics = GRAPHICS_PROFILES.find(({ value }) => value === preferences.graphicsProfile)?.label ?? "";
  return (
    <>
      <StepHead title="You're all set" subtitle="Check your setup, then finish." />
      <div className="setup-summary">
        <Line label="Language" value={language} raw={wizard.language !== "auto"} />
        <Line label="Version" value={wizard.title} raw />
        {folder.custom ? (
          <Line label="Game folder" value={folder.custom} sensitive />
        ) : (
          <Line label="Game folder" value="This PC" />
        )}
        <Line label="Files from Minecraft" value={files.copied ? `${files.copied} copied` : "None"} />
        {chosenPacks.length > 0 ? (
          <Line label="Mod packs" value={chosenPacks.map((pack) => pack.name).join(", ")} raw />
        ) : (
          <Line label="Mod packs" value="None" />
        )}
        <Line label="Graphics" value={graphics} />
        <Line label="Memory" value={`${preferences.memoryMb / MB_PER_GB} GB`} />
      </div>
      {chosenPacks.length > 0 && (
        <p className="setup-done-note">Mods download now. The game itself downloads the first time you press Launch.</p>
      )}
    </>
  );
}

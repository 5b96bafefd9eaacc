import { MB_PER_GB } from "@/lib";
import type { ReactNode } from "react";
import { Segmented, Toggle } from "@/ui";
import { OptionCard, StepHead } from "./OptionCard";
import { AFTER_LAUNCH, GRAPHICS_PROFILES } from "./rules";
import type { Wizard } from "./useWizard";

function Setting({ title, hint, children }: { title: string; hint: string; children: ReactNode }) {
  return (
    <div className="setup-setting">
      <div className="grow">
        <b>{title}</b>
        <span>{hint}</span>
      </div>
      {children}
    </div>
  );
}

const SWITCHES = [
  {
    key: "discordPresence",
    title: "Show what you play on Discord",
    hint: "Your server and version in your Discord status",
  },
  { key: "seasonal", title: "Seasonal decorations", hint: "Snow, pumpkins and more in the launcher and menus" },
] as const;

export function PlayStep({ wizard }: { wizard: Wizard }) {
  const { preferences, prefer } = wizard;
  const memory = wizard.memoryChoices.map((value) => ({ value, label: `${value / MB_PER_GB} GB` }));
  return (
    <>
      <StepHead title="How should the game run?" subtitle="You can change all of this later in Settings." />
      <div className="setup-grid three">
        {GRAPHICS_PROFILES.map(({ value, label, hint }) => (
          <OptionCard
            key={value}
            title={label}
            hint={hint}
            selected={preferences.graphicsProfile === value}
            onClick={() => prefer({ graphicsProfile: value })}
          />
        ))}
      </div>
      <Setting title="Memory for the game" hint={`Your PC has ${wizard.ramGb} GB`}>
        <Segmented
          label="Memory for the game"
          options={memory}
          value={preferences.memoryMb}
          onChange={(memoryMb) => prefer({ memoryMb })}
        />
      </Setting>
      <Setting title="When the game starts" hint="What the launcher does while you play">
        <Segmented
          label="When the game starts"
          options={AFTER_LAUNCH}
          value={preferences.afterLaunch}
          onChange={(afterLaunch) => prefer({ afterLaunch })}
        />
      </Setting>
      {SWITCHES.map(({ key, title, hint }) => (
        <Setting key={key} title={title} hint={hint}>
          <Toggle label={title} checked={preferences[key]} onChange={(on) => prefer({ [key]: on })} />
        </Setting>
      ))}
    </>
  );
}

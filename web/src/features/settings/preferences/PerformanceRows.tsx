import { MB_PER_GB, recommendedMemoryMb } from "@/lib";
import { saveSettings } from "@/state";
import { Button, Row, Slider } from "@/ui";
import { ChoiceRow, TextRow, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

const GRAPHICS_PROFILES = [
  { value: "fps", label: "Max FPS" },
  { value: "balanced", label: "Balanced" },
  { value: "quality", label: "Quality" },
];

const MEMORY_RANGE = { min: 1024, max: 16384, step: 512 };
const STUTTERS_ABOVE_MB = 8192;

function MemoryHint({ memoryMb }: { memoryMb: number }) {
  if (memoryMb <= STUTTERS_ABOVE_MB) return SETTINGS_CARDS.performance.rows.memory.hint;
  return (
    <span className="settings-toned tone-warn">
      {
        "That's a lot. Above 8 GB Java pauses longer to clean up, which shows up as stutters. 3–4 GB is the sweet spot for PvP."
      }
    </span>
  );
}

function MemoryRow({ memoryMb, ramGb }: { memoryMb: number; ramGb?: number }) {
  const best = ramGb ? recommendedMemoryMb(ramGb) : memoryMb;
  const save = (value: number) => saveSettings({ memoryMb: value });
  return (
    <Row title={SETTINGS_CARDS.performance.rows.memory.title} hint={<MemoryHint memoryMb={memoryMb} />}>
      <div className="settings-memory">
        <Slider aria-label="Memory" {...MEMORY_RANGE} value={memoryMb} onChange={save} />
        <b>{`${(memoryMb / MB_PER_GB).toFixed(1)} GB`}</b>
        {best !== memoryMb && (
          <Button size="xs" onClick={() => save(best)}>{`Use ${best / MB_PER_GB} GB (best for this PC)`}</Button>
        )}
      </div>
    </Row>
  );
}

export function PerformanceRows({ settings, system }: Facts) {
  return (
    <>
      <ChoiceRow
        title={SETTINGS_CARDS.performance.rows.graphicsProfile.title}
        tour="fps"
        hint={SETTINGS_CARDS.performance.rows.graphicsProfile.hint}
        options={GRAPHICS_PROFILES}
        value={settings.graphicsProfile}
        onChange={(graphicsProfile) => saveSettings({ graphicsProfile })}
      />
      <MemoryRow memoryMb={settings.memoryMb} ramGb={system?.ramGb} />
      <TextRow
        title={SETTINGS_CARDS.performance.rows.javaArguments.title}
        hint={SETTINGS_CARDS.performance.rows.javaArguments.hint}
        setting="jvmArgs"
        placeholder="-XX:+AlwaysPreTouch"
      />
      <TextRow
        title={SETTINGS_CARDS.performance.rows.preLaunchCommand.title}
        hint={SETTINGS_CARDS.performance.rows.preLaunchCommand.hint}
        setting="preLaunchCommand"
        placeholder="Optional"
      />
      <TextRow
        title={SETTINGS_CARDS.performance.rows.postExitCommand.title}
        hint={SETTINGS_CARDS.performance.rows.postExitCommand.hint}
        setting="postExitCommand"
        placeholder="Optional"
      />
    </>
  );
}

import { MB_PER_GB, recommendedMemoryMb } from "@/lib";
import { saveSettings } from "@/state";
import { Button, Row, Slider } from "@/ui";
import { ChoiceRow, TextRow, type Facts } from "../rows";

const GRAPHICS_PROFILES = [
  { value: "fps", label: "Max FPS" },
  { value: "balanced", label: "Balanced" },
  { value: "quality", label: "Quality" },
];

const MEMORY_RANGE = { min: 1024, max: 16384, step: 512 };
const STUTTERS_ABOVE_MB = 8192;

function MemoryHint({ memoryMb }: { memoryMb: number }) {
  if (memoryMb <= STUTTERS_ABOVE_MB) return "2–4 GB is plenty for PvP. More isn't always better.";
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
    <Row title="Memory" hint={<MemoryHint memoryMb={memoryMb} />}>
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
        title="Graphics profile"
        tour="fps"
        hint="Applied the next time the game starts. Max FPS is the one we benchmarked: roughly 20× the FPS of stock Minecraft."
        options={GRAPHICS_PROFILES}
        value={settings.graphicsProfile}
        onChange={(graphicsProfile) => saveSettings({ graphicsProfile })}
      />
      <MemoryRow memoryMb={settings.memoryMb} ramGb={system?.ramGb} />
      <TextRow
        title="Java arguments"
        hint="Optional. For advanced users."
        setting="jvmArgs"
        placeholder="-XX:+AlwaysPreTouch"
      />
      <TextRow
        title="Pre-launch command"
        hint="Runs before the game opens, in the game folder. If it fails, the game doesn't start."
        setting="preLaunchCommand"
        placeholder="Optional"
      />
      <TextRow
        title="Post-exit command"
        hint="Runs when the game closes, for backups or scripts."
        setting="postExitCommand"
        placeholder="Optional"
      />
    </>
  );
}

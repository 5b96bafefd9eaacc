import type { ModDependent, ModEntry } from "@/bridge";
import { named } from "@/i18n";
import { Button, Modal } from "@/ui";

export interface DependentsQuestion {
  mod: ModEntry;
  dependents: ModDependent[];
}

interface DependentsDialogProps extends DependentsQuestion {
  /** Told the dependents that go off together with the mod. */
  onTurnOff(dependents: ModDependent[]): void;
  onCancel(): void;
}

export function DependentsDialog({ mod, dependents, onTurnOff, onCancel }: DependentsDialogProps) {
  const names = dependents.map(({ name }) => name).join(", ");
  const pronoun = dependents.length === 1 ? "it" : "them";
  return (
    <Modal
      title={`Other mods need ${named(mod.name)}`}
      description={`${names} won't load without it. Turn ${pronoun} off too so the game still starts?`}
      width={520}
      onClose={onCancel}
      actions={
        <>
          <Button variant="subtle" onClick={onCancel}>
            Cancel
          </Button>
          <Button className="mods-only" title={`Only ${named(mod.name)}`} onClick={() => onTurnOff([])}>
            <span className="ellipsis">{`Only ${named(mod.name)}`}</span>
          </Button>
          <Button variant="primary" onClick={() => onTurnOff(dependents)}>
            Turn them all off
          </Button>
        </>
      }
    />
  );
}

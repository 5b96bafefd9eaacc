import { SearchX } from "lucide-react";
import { useState } from "react";
import { isAssetUrl, modBaseName, orvel, type ModDependent, type ModEntry } from "@/bridge";
import { ContentList, toastRemoved } from "@/shared/content";
import { useStableCallback } from "@/lib";
import { toast } from "@/state";
import { Empty } from "@/ui";
import { filterMods, policyStatus } from "../rules";
import { sameMod, type RequestedRow } from "../requestedMod";
import type { ModLibrary } from "../useModLibrary";
import { DependentsDialog, type DependentsQuestion } from "./DependentsDialog";
import { ModRow } from "./ModRow";

/** A row keeps its key, and so its focus, when switching renames the file; unless both names are taken. */
function rowKeys(mods: ModEntry[] = []) {
  const files = new Set(mods.map((mod) => mod.file));
  return ({ file }: ModEntry) => (files.has(modBaseName(file)) ? file : modBaseName(file));
}

interface ModListProps {
  library: ModLibrary;
  filter: string;
  requested: RequestedRow;
}

export function ModList({ library, filter, requested }: ModListProps) {
  const { mods, policy, perform, setMods, isBusy } = library;
  const version = library.profile.id;
  const [question, setQuestion] = useState<DependentsQuestion>();

  async function turnOn({ id, name, file }: ModEntry) {
    if (policyStatus(id, policy) === "blocked") throw new Error(`${name} isn't allowed on Orvel, so it stays off.`);
    setMods(await orvel.mods.toggle(version, file, true));
  }

  async function turnOff(mod: ModEntry, dependents: ModDependent[]) {
    for (const { file } of [mod, ...dependents]) setMods(await orvel.mods.toggle(version, file, false));
    if (dependents.length === 0) return;
    toast(`${dependents.length + 1} mods turned off`, `${mod.name} and the mods that need it.`);
  }

  async function turnOffOrAsk(mod: ModEntry) {
    const dependents = await orvel.mods.dependents(version, mod.file).catch(() => []);
    if (dependents.length > 0) setQuestion({ mod, dependents });
    else await turnOff(mod, []);
  }

  function answer(mod: ModEntry, dependents: ModDependent[]) {
    setQuestion(undefined);
    perform(mod.file, () => turnOff(mod, dependents));
  }

  const toggle = useStableCallback((mod: ModEntry) =>
    perform(mod.file, () => (mod.enabled ? turnOffOrAsk(mod) : turnOn(mod))),
  );
  const remove = useStableCallback(({ file, name }: ModEntry) =>
    perform(file, async () => {
      setMods(await orvel.mods.remove(version, file));
      toastRemoved(name);
    }),
  );
  // A jar's own icon is the launcher's address for that jar, which the updated jar's listing gives afresh.
  const update = useStableCallback(({ project, name, icon }: ModEntry) => {
    if (project) library.install({ project, title: name, icon: icon && !isAssetUrl(icon) ? icon : null });
  });

  const shown = mods && filterMods(mods, filter);
  const { file: requestedFile } = requested;
  const kept = requestedFile === undefined ? -1 : (shown?.findIndex(({ file }) => sameMod(file, requestedFile)) ?? -1);
  return (
    <>
      <ContentList
        items={shown}
        keyOf={rowKeys(mods)}
        keep={kept < 0 ? undefined : kept}
        onKept={requested.reveal}
        empty={<Empty icon={SearchX} text={`No mods match “${filter.trim()}”.`} />}
      >
        {(mod, index) => (
          <ModRow
            mod={mod}
            index={index}
            status={policyStatus(mod.id, policy)}
            hasUpdate={library.hasUpdate(mod)}
            updating={mod.project !== null && isBusy(mod.project)}
            busy={isBusy(mod.file)}
            onToggle={toggle}
            onRemove={remove}
            onUpdate={update}
          />
        )}
      </ContentList>
      {question && (
        <DependentsDialog
          {...question}
          onTurnOff={(dependents) => answer(question.mod, dependents)}
          onCancel={() => setQuestion(undefined)}
        />
      )}
    </>
  );
}

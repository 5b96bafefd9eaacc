/** The open wizard: where the player is and what they have chosen so far. */
import { useState } from "react";
import { orvel } from "@/bridge";
import { storedLanguage, setLanguage, type LanguageChoice } from "@/i18n";
import { entryTitle, fabricLoaderFor } from "@/lib";
import { appStore, toastError, useAction } from "@/state";
import type { SetupFacts } from "./facts";
import { finishSetup, markSetupDone, type Preferences } from "./finish";
import { fittingMemory, memoryChoices, packsFor, STEPS, type StepId } from "./rules";
import { useImport } from "./useImport";

export type Wizard = ReturnType<typeof useWizard>;

function useFolder(facts: SetupFacts) {
  const [custom, setCustom] = useState(facts.gameDir || null);
  const [defaultFolder, setDefaultFolder] = useState(facts.gameDir ? "" : facts.currentFolder);
  const { run } = useAction();

  const chooseDefault = () =>
    run("Couldn't save", async () => {
      await orvel.settings.set({ gameDir: "" });
      setCustom(null);
      setDefaultFolder((await orvel.app.info()).gameDir);
    });
  const pick = () =>
    run("Couldn't save", async () => {
      const folder = await orvel.settings.pickGameDir();
      if (!folder) return;
      await orvel.settings.set({ gameDir: folder });
      setCustom(folder);
    });
  return { custom, defaultFolder, chooseDefault, pick };
}

export function useWizard(facts: SetupFacts, firstStep: number, close: () => void) {
  const [step, setStep] = useState(firstStep);
  const [direction, setDirection] = useState<"forward" | "back">("forward");
  const [version, setVersion] = useState(() => appStore.getState().version);
  const [language, setLanguageChoice] = useState(storedLanguage);
  const [preferences, setPreferences] = useState<Preferences>(facts.preferences);
  const [chosenPacks, setChosenPacks] = useState<string[]>([]);
  const [busyText, setBusyText] = useState<string>();
  const folder = useFolder(facts);
  const files = useImport(version, folder.custom ?? "");

  const entry = facts.entries.find((listed) => listed.id === version);
  const title = entry ? entryTitle(entry) : version;
  const packs = packsFor(facts.packs, entry?.loader ?? fabricLoaderFor(version));
  const memory = memoryChoices(facts.ramGb);
  const locked = files.importing || busyText !== undefined;

  function moveTo(next: number) {
    if (locked || next < 0 || next >= STEPS.length) return;
    setDirection(next < step ? "back" : "forward");
    setStep(next);
  }

  const skip = () => markSetupDone().then(close, toastError("Couldn't save setup"));

  async function finish() {
    const chosen = packs.filter((pack) => chosenPacks.includes(pack.id));
    const fitted = { ...preferences, memoryMb: fittingMemory(preferences.memoryMb, memory) };
    try {
      await finishSetup({ version, title, preferences: fitted, packs: chosen, onStep: setBusyText });
      close();
    } catch (error) {
      toastError("Couldn't finish setup")(error);
    } finally {
      setBusyText(undefined);
    }
  }

  return {
    step,
    stepId: STEPS[step]?.id ?? ("welcome" as StepId),
    direction,
    locked,
    busyText,
    moveTo,
    next: () => moveTo(step + 1),
    back: () => moveTo(step - 1),
    skip,
    finish,
    entries: facts.entries,
    version,
    title,
    chooseVersion: setVersion,
    language,
    chooseLanguage: (choice: LanguageChoice) => {
      setLanguageChoice(choice);
      void setLanguage(choice);
    },
    folder,
    files,
    packs,
    chosenPacks: packs.filter((pack) => chosenPacks.includes(pack.id)),
    togglePack: (id: string) =>
      setChosenPacks((ids) => (ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id])),
    preferences: { ...preferences, memoryMb: fittingMemory(preferences.memoryMb, memory) },
    prefer: (change: Partial<Preferences>) => setPreferences((old) => ({ ...old, ...change })),
    memoryChoices: memory,
    ramGb: facts.ramGb,
  };
}

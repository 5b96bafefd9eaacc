/** The toasts that tell what an action did to the mods. */
import type { ModAddResult, ModInstallResult, PackImportResult } from "@/bridge";
import { formatCount } from "@/service";
import { toast } from "@/state";
import { loaderName, type GameProfile } from "./gameProfile";

const REJECTED_NAMES_SHOWN = 3;

/** What a new mod file's name may have: the punctuation that published mods use. */
const NAME_CHARACTERS = "letters, digits, spaces and ! & ' ( ) + , - . [ ] _";

export function reportAdded({ added, rejected, blocked, doubtful, misnamed }: ModAddResult, profile: GameProfile) {
  if (added.length > 0) {
    if (added.length === 1) toast(`${added[0]} added`, `It loads the next time you start ${profile.label}.`);
    else toast(`${formatCount(added.length)} mods added`, `They load the next time you start ${profile.label}.`);
  }
  const explained = [...blocked, ...doubtful, ...misnamed];
  const unfit = rejected.filter((name) => !explained.includes(name));
  if (unfit.length > 0) {
    const names = unfit.slice(0, REJECTED_NAMES_SHOWN).join(", ");
    const loader = loaderName(profile);
    const body = unfit.length === 1 ? `${names} isn't a ${loader} mod.` : `${names} aren't ${loader} mods.`;
    toast("Some files were skipped", body, "error");
  }
  if (blocked.length > 0) {
    const names = blocked.slice(0, REJECTED_NAMES_SHOWN).join(", ");
    toast("Some files were skipped", `Excluded ${names} (not allowed on Orvel).`, "error");
  }
  if (doubtful.length > 0) {
    const names = doubtful.slice(0, REJECTED_NAMES_SHOWN).join(", ");
    const body = `Excluded ${names}: Orvel can't check which mods ${doubtful.length === 1 ? "it holds" : "they hold"}.`;
    toast("Some files were skipped", body, "error");
  }
  if (misnamed.length > 0) {
    const names = misnamed.slice(0, REJECTED_NAMES_SHOWN).join(", ");
    const [was, them] = misnamed.length === 1 ? ["wasn't", "it"] : ["weren't", "them"];
    const body = `${names} ${was} added: a mod's file name can only have ${NAME_CHARACTERS}. Rename ${them} and try again.`;
    toast("Some files were skipped", body, "error");
  }
}

export function reportInstalled(title: string, { installed }: ModInstallResult, { label }: GameProfile) {
  const dependencies = installed.slice(1).join(", ");
  const body = dependencies
    ? `Also added what it needs: ${dependencies}.`
    : `It loads the next time you start ${label}.`;
  toast(`${title} installed`, body);
}

/** The files of a pack's index that it came without, by name: the pack may not start without them. */
function leftOutTitle(leftOut: string[]): string {
  const shown = leftOut.slice(0, REJECTED_NAMES_SHOWN).join(", ");
  const names = leftOut.length > REJECTED_NAMES_SHOWN ? `${shown}, …` : shown;
  const allJars = leftOut.every((file) => file.toLowerCase().endsWith(".jar"));
  if (leftOut.length === 1) return allJars ? `1 mod left out: ${names}` : `1 file left out: ${names}`;
  return allJars ? `${leftOut.length} mods left out: ${names}` : `${leftOut.length} files left out: ${names}`;
}

export function reportImported({ name, files, overrides, skipped, removed, leftOut }: PackImportResult) {
  const sentences = [overrides ? `${files} files downloaded, ${overrides} extra files.` : `${files} files downloaded.`];
  if (skipped > 0) sentences.push(`${skipped} skipped.`);
  if (removed.length > 0) sentences.push(`Excluded ${removed.join(", ")} (not allowed on Orvel).`);
  if (leftOut.length === 0) {
    toast(`${name} imported`, sentences.join(" "));
    return;
  }
  const missing = leftOut.length === 1 ? `${name} may not start without it.` : `${name} may not start without them.`;
  toast(leftOutTitle(leftOut), [missing, ...sentences].join(" "), "error");
}

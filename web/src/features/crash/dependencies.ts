/** Reads the mods that a loader says are missing out of a crash log. */

const ID = String.raw`[\w.-]+`;
const IGNORED_IDS = new Set(["minecraft", "java", "fabricloader", "fabric-loader"]);

/** Fabric: "Mod 'Name' (id) 1.0 requires any version of dep, which is missing!" */
const REQUIRES_MISSING = new RegExp(
  String.raw`Mod '([^'\n]+)' \((${ID})\)[^\n]*?requires[^\n]*? of (${ID}), which is missing`,
  "g",
);
/** Fabric's suggestion list: "- Install dep, version 2.0 or later." */
const INSTALL_SUGGESTION = new RegExp(String.raw`- Install (${ID}), (?:any )?version`, "g");
/** Fabric's resolver: "HARD_DEP_NO_CANDIDATE mod 1.0 {depends dep @ ...". */
const HARD_DEPENDENCY = new RegExp(String.raw`HARD_DEP(?:_NO_CANDIDATE)? (${ID}) \S+ \{depends (${ID}) @`, "g");
const FIX_LIST = /Fix: add \[([^\]\n]*)\], remove/g;
const FIX_ADDITION = new RegExp(String.raw`add:(${ID}) `, "g");
const NAMED_MOD = new RegExp(String.raw`mod '([^'\n]+)' \((${ID})\)`, "gi");

export interface MissingDependencies {
  /** The mod that needs them: its name where the log gives one, else its id. */
  by?: string;
  deps: string[];
}

function nameOf(log: string, id: string): string {
  const named = [...log.matchAll(NAMED_MOD)].find((match) => match[2]?.toLowerCase() === id.toLowerCase());
  return named?.[1] ?? id;
}

export function missingDependencies(log: string): MissingDependencies | null {
  const deps = new Set<string>();
  let by: string | undefined;
  const add = (id = "") => {
    const lowered = id.toLowerCase();
    if (lowered && !IGNORED_IDS.has(lowered)) deps.add(lowered);
  };

  for (const [, name, , dep] of log.matchAll(REQUIRES_MISSING)) {
    add(dep);
    by ??= name;
  }
  for (const [, dep] of log.matchAll(INSTALL_SUGGESTION)) add(dep);
  for (const [, mod = "", dep = ""] of log.matchAll(HARD_DEPENDENCY)) {
    if (IGNORED_IDS.has(dep.toLowerCase())) continue;
    add(dep);
    by ??= mod;
  }
  for (const [, list = ""] of log.matchAll(FIX_LIST)) {
    for (const [, dep] of list.matchAll(FIX_ADDITION)) add(dep);
  }

  if (deps.size === 0) return null;
  return { by: by && nameOf(log, by), deps: [...deps] };
}

// The pages type every command in one place (web/src/bridge/commands.ts), and each room registers its own natively.
// Nothing else ties the two together, so the type checker is asked here whether they name the same commands with the
// same argument keys, against the list that the built launcher gives.
import { execFile } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { promisify } from "node:util";
import { expect, onTestFinished, test } from "vitest";
import { startLauncher } from "../support";

const run = promisify(execFile);

/**
 * Registered with no argument keys because the launcher ignores what it is given: a Linux taskbar has no icon over
 * the launcher's, so the page's `{ value: null }` changes nothing.
 */
const ACCEPTED_AND_IGNORED = ["plugin:window|set_overlay_icon"];

/** A module that the type checker refuses unless the typed commands and `native` agree; its errors name the commands. */
function agreementModule(native: Record<string, string[]>): string {
  const keys = (names: string[]) =>
    names.length > 0 ? names.map((name) => JSON.stringify(name)).join(" | ") : "never";
  const compared = Object.keys(native).filter((command) => !ACCEPTED_AND_IGNORED.includes(command));
  const entries = Object.entries(native).map(([command, names]) => `  ${JSON.stringify(command)}: ${keys(names)};`);
  return `import type { Commands } from ${JSON.stringify(resolve("web/src/bridge/commands.ts"))};

interface Registered {
${entries.join("\n")}
}
type KeysOf<Args> = Args extends unknown ? keyof Args : never;
type ArgumentKeys<C extends keyof Commands> = Parameters<Commands[C]> extends [infer Args, ...unknown[]] ? KeysOf<Args> : never;
type Same<A, B> = [A] extends [B] ? ([B] extends [A] ? true : false) : false;
type NoneOf<Names> = [Names] extends [never] ? true : Names;

export const typedButNotRegistered: NoneOf<Exclude<keyof Commands, keyof Registered>> = true;
export const registeredButNotTyped: NoneOf<Exclude<keyof Registered, keyof Commands>> = true;
type Compared = Exclude<keyof Commands & keyof Registered, ${ACCEPTED_AND_IGNORED.map((name) => JSON.stringify(name)).join(" | ")}>;
export const sameArgumentKeys: { [C in Compared]: Same<ArgumentKeys<C>, Registered[C]> } = {
${compared.map((command) => `  ${JSON.stringify(command)}: true,`).join("\n")}
};
`;
}

/** What the type checker says of the module, each error with the line it points at: nothing when it holds. */
async function typeErrors(module: string): Promise<string> {
  const folder = mkdtempSync(join(tmpdir(), "command-list-"));
  onTestFinished(() => rmSync(folder, { recursive: true, force: true }));
  // The pages' own modules import style sheets, which the bundler's types declare.
  const styles = `/// <reference path=${JSON.stringify(resolve("node_modules/vite/client.d.ts"))} />\n`;
  writeFileSync(join(folder, "agreement.ts"), styles + module);
  const config = { extends: resolve("web/tsconfig.json"), compilerOptions: { types: [] }, include: ["agreement.ts"] };
  writeFileSync(join(folder, "tsconfig.json"), JSON.stringify(config));
  const lines = (styles + module).split("\n");
  const pointedAt = (error: string) => {
    const line = /agreement\.ts\((\d+),/.exec(error)?.[1];
    return line ? `${error} [${lines[Number(line) - 1]?.trim()}]` : error;
  };
  return run(resolve("node_modules/.bin/tsc"), ["-p", folder, "--pretty", "false"]).then(
    () => "",
    (failure: { stdout: string }) => failure.stdout.trim().split("\n").map(pointedAt).join("\n"),
  );
}

test("the pages type exactly the commands that the launcher registers, with the same argument keys", async () => {
  const launcher = await startLauncher();
  const native = await launcher.commands();

  expect(await typeErrors(agreementModule(native))).toBe("");
});

test.each([
  {
    case: "a typed command that nobody registers",
    change: (native: Record<string, string[]>) => delete native.game_log,
  },
  { case: "a registered command that nobody typed", change: (native: Record<string, string[]>) => (native.extra = []) },
  {
    case: "an argument key of another name",
    change: (native: Record<string, string[]>) => (native.share_log = ["body"]),
  },
])("the check names $case", async ({ change }) => {
  const launcher = await startLauncher();
  const native = await launcher.commands();
  change(native);

  expect(await typeErrors(agreementModule(native))).toMatch(/agreement\.ts\(\d+,\d+\): error/);
});

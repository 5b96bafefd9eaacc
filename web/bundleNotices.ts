/**
 * Gathers the licence texts of every package whose code or files end up in the built pages (the npm packages and
 * the fonts), from the packages as they are installed, into one notices file beside the pages' folder.
 */
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve, sep } from "node:path";
import type { Plugin } from "vite";

const PACKAGES = `${sep}node_modules${sep}`;
const LICENCE_FILE = /^(licen[cs]e|copying|notice)(\.(md|txt|markdown))?$/i;
// Helpers the bundler writes into the output itself; their code comes from its own packages.
const BUNDLER_HELPERS: Record<string, string> = { "\0vite/": "vite", "\0rolldown/": "rolldown" };

interface Package {
  name: string;
  version: string;
  licence: string;
  texts: string[];
}

/** The root folder of the installed package that holds `file`, or nothing for the launcher's own sources. */
function packageRoot(file: string): string | undefined {
  const at = file.lastIndexOf(PACKAGES);
  if (at < 0) return undefined;
  const rest = file.slice(at + PACKAGES.length).split(sep);
  const depth = rest[0]?.startsWith("@") ? 2 : 1;
  return file.slice(0, at + PACKAGES.length) + rest.slice(0, depth).join(sep);
}

function helperRoot(id: string, modules: string): string | undefined {
  const helper = Object.entries(BUNDLER_HELPERS).find(([prefix]) => id.startsWith(prefix));
  return helper ? join(modules, helper[1]) : undefined;
}

function readPackage(root: string): Package {
  const manifest = JSON.parse(readFileSync(join(root, "package.json"), "utf8")) as Record<string, unknown>;
  const texts = readdirSync(root)
    .filter((name) => LICENCE_FILE.test(name))
    .toSorted()
    .map((name) => readFileSync(join(root, name), "utf8").trim());
  if (texts.length === 0) throw new Error(`${root} carries no licence text to pass on.`);
  return {
    name: String(manifest.name),
    version: String(manifest.version),
    licence: String(manifest.license ?? "see below"),
    texts,
  };
}

function noticesText(packages: Package[]): string {
  const heading = "Orvel Client's pages include the following packages, each under its own licence.\n";
  const sections = packages.map(
    (item) => `${"=".repeat(78)}\n${item.name} ${item.version} (${item.licence})\n\n${item.texts.join("\n\n")}\n`,
  );
  return [heading, ...sections].join("\n");
}

/**
 * Writes `third-party-notices.txt` beside the output folder once the bundle is complete: every package that
 * contributed a module or an asset, by name.
 */
export function bundleNotices(modules: string): Plugin {
  let file = "";
  let root = "";
  return {
    name: "orvel-bundle-notices",
    apply: "build",
    configResolved(config) {
      file = join(dirname(config.build.outDir), "third-party-notices.txt");
      root = config.root;
    },
    generateBundle(_options, bundle) {
      const roots = new Set<string>();
      for (const output of Object.values(bundle)) {
        // An asset is named from the pages' root, a module by its full path or as a bundler helper.
        const sources =
          output.type === "chunk" ? output.moduleIds : output.originalFileNames.map((name) => resolve(root, name));
        for (const id of sources) {
          const found = packageRoot(id) ?? helperRoot(id, modules);
          if (found && existsSync(join(found, "package.json"))) roots.add(found);
        }
      }
      const packages = [...roots].map(readPackage).toSorted((a, b) => a.name.localeCompare(b.name));
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, noticesText(packages));
    },
  };
}

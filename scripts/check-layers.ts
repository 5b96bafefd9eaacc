// Checks that a room includes only the rooms that CMakeLists.txt says it uses, that the headers of the operating
// system stay inside the platform layer and those of the toolkit inside its own library, and that config/ stands
// on nothing of ours. In the pages, the shared folders never import a feature or app/.
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, normalize } from "node:path";

const SYSTEM_HEADER =
  /^(sys\/|gtk|gdk|glib|gio\/|webkit|libsoup|libsecret|X11\/|unistd|fcntl|dirent|spawn|poll|signal|pwd|grp|dlfcn|netdb|netinet\/|arpa\/|linux\/|termios|sched|malloc)/;
/** What only the toolkit links, so that orvel-drive and the rooms need no display. */
const TOOLKIT_HEADER = /^(gtk|gdk|webkit|libsecret|X11\/)/;
const TOOLKIT = "platform/linux/toolkit/";

const includes = (path: string) => readFileSync(path, "utf8").matchAll(/^#include ([<"])(.+)[>"]/gm);

/** Each room with every room it may include. Rooms are declared from the ground up. */
function readRooms(): Map<string, Set<string>> {
  const rooms = new Map<string, Set<string>>();
  const declarations = readFileSync("CMakeLists.txt", "utf8").matchAll(/^add_room\((\w+)(?: USES ([a-z_\s]+))?/gm);
  for (const [, name = "", uses = ""] of declarations) {
    const below = uses.split(/\s+/).flatMap((used) => [...(rooms.get(used) ?? [])]);
    rooms.set(name, new Set([name, "config", ...below]));
  }
  return rooms;
}

function faultsIn(file: string, rooms: Map<string, Set<string>>): string[] {
  const room = file.split("/")[0] ?? "";
  const faults: string[] = [];
  for (const [, bracket, header = ""] of includes(`src/${file}`)) {
    const isLinuxOnly = bracket === "<" ? SYSTEM_HEADER.test(header) : header.startsWith("platform/linux/");
    const isToolkitOnly = bracket === "<" ? TOOLKIT_HEADER.test(header) : header.startsWith(TOOLKIT);
    if (isLinuxOnly && !file.startsWith("platform/linux/")) {
      faults.push(`src/${file}: ${header} belongs inside platform/linux`);
    } else if (isToolkitOnly && !file.startsWith(TOOLKIT)) {
      faults.push(`src/${file}: ${header} belongs inside ${TOOLKIT}`);
    } else if (bracket === '"' && !rooms.get(room)?.has(header.split("/")[0] ?? "")) {
      faults.push(`src/${file}: ${room} may not include ${header}`);
    }
  }
  return faults;
}

/** What is compiled in is plain values: it includes the standard library only. */
function configFaults(): string[] {
  const headers = readdirSync("config").filter((file) => file.endsWith(".h"));
  return headers.flatMap((file) =>
    [...includes(`config/${file}`)]
      .filter(([, bracket, header = ""]) => bracket === '"' || header.includes("/") || header.endsWith(".h"))
      .map(([, , header]) => `config/${file}: config may not include ${header}`),
  );
}

const PAGES = "web/src";
/** What every feature may use; none of them uses a feature or app/, which compose the features. */
const PAGE_SHARED_FOLDERS = ["ui", "state", "service", "i18n", "bridge", "lib", "shared"];
const PAGE_COMPOSERS = /^(features|app)(\/|$)/;

const pageImports = (path: string) =>
  readFileSync(path, "utf8").matchAll(/(?:\bfrom|^import|\bimport\()\s*["']([^"']+)["']/gm);

/** The folder below web/src/ that an import in `file` names, or "" for a package. */
function pageFolderOf(file: string, imported: string): string {
  if (imported.startsWith("@/")) return imported.slice(2);
  if (!imported.startsWith(".")) return "";
  return normalize(join(dirname(file), imported));
}

function pageFaults(): string[] {
  return PAGE_SHARED_FOLDERS.flatMap((folder) => {
    const files = readdirSync(join(PAGES, folder), { recursive: true, encoding: "utf8" });
    return files
      .filter((file) => /\.tsx?$/.test(file))
      .flatMap((file) =>
        [...pageImports(join(PAGES, folder, file))]
          .filter(([, imported = ""]) => PAGE_COMPOSERS.test(pageFolderOf(join(folder, file), imported)))
          .map(([, imported]) => `${PAGES}/${folder}/${file}: a shared folder may not import ${imported}`),
      );
  });
}

const rooms = readRooms();
const sources = readdirSync("src", { recursive: true, encoding: "utf8" }).filter((file) => /\.(h|cpp)$/.test(file));
const faults = [...sources.flatMap((file) => faultsIn(file, rooms)), ...configFaults(), ...pageFaults()];
faults.forEach((fault) => console.error(fault));
process.exitCode = faults.length > 0 ? 1 : 0;

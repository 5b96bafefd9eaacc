// Checks that a room includes only the rooms that CMakeLists.txt says it uses, and that the headers of the operating
// system and of the toolkit stay inside the platform layer.
import { readdirSync, readFileSync } from "node:fs";

const SYSTEM_HEADER = /^(sys\/|gtk|gdk|glib|gio\/|webkit|libsoup|libsecret|X11\/|unistd|fcntl|dirent|spawn|poll)/;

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
  for (const [, bracket, header = ""] of readFileSync(`src/${file}`, "utf8").matchAll(/^#include ([<"])(.+)[>"]/gm)) {
    const isLinuxOnly = bracket === "<" ? SYSTEM_HEADER.test(header) : header.startsWith("platform/linux/");
    if (isLinuxOnly && !file.startsWith("platform/linux/")) {
      faults.push(`src/${file}: ${header} belongs inside platform/linux`);
    } else if (bracket === '"' && !rooms.get(room)?.has(header.split("/")[0] ?? "")) {
      faults.push(`src/${file}: ${room} may not include ${header}`);
    }
  }
  return faults;
}

const rooms = readRooms();
const sources = readdirSync("src", { recursive: true, encoding: "utf8" }).filter((file) => /\.(h|cpp)$/.test(file));
const faults = sources.flatMap((file) => faultsIn(file, rooms));
faults.forEach((fault) => console.error(fault));
process.exitCode = faults.length > 0 ? 1 : 0;

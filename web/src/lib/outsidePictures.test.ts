import { expect, test } from "vitest";
import { pictureAddress } from "./outsidePictures";

const ROUTE = "asset://localhost/outside/";
const ICON = "https://cdn.modrinth.com/data/AANobbMI/icon.png";
const throughLauncher = (address: string) => ROUTE + encodeURIComponent(address);

// Each spelling as a service might send it, and what the engine may be given for it: the launcher's route to the
// address that the engine itself would read, the address unchanged, or nothing at all.
test.each([
  ["plain https", ICON, throughLauncher(ICON)],
  ["a leading blank", ` ${ICON}`, throughLauncher(ICON)],
  ["blanks, a line break and a control around it", `\u0000\n ${ICON} \u001f`, throughLauncher(ICON)],
  ["a tab inside the scheme", "ht\ttps://cdn.modrinth.com/data/AANobbMI/icon.png", throughLauncher(ICON)],
  ["a line break inside the host", "https://cdn.mod\nrinth.com/data/AANobbMI/icon.png", throughLauncher(ICON)],
  ["capitals in the scheme and host", "HTTPS://CDN.Modrinth.com/data/AANobbMI/icon.png", throughLauncher(ICON)],
  [
    "a query and a blank in the path",
    "https://a.example/p q.png?s=64#x",
    throughLauncher("https://a.example/p%20q.png?s=64#x"),
  ],
  [
    "the maker's service on loopback",
    "http://127.0.0.1:8787/api/v1/players/x/head.png",
    throughLauncher("http://127.0.0.1:8787/api/v1/players/x/head.png"),
  ],
  ["a data value", "data:image/png;base64,iVBORw0KGgo=", null],
  ["a data value after a blank", " data:image/png;base64,iVBORw0KGgo=", null],
  ["a data value with a tab in its scheme", "da\tta:image/png;base64,iVBORw0KGgo=", null],
  ["a data value in capitals", "DATA:image/png;base64,iVBORw0KGgo=", null],
  ["plain http to another machine", "http://cdn.example/icon.png", null],
  ["plain http behind a blank", " http://cdn.example/icon.png", null],
  ["credentials in the address", "https://name:secret@cdn.example/icon.png", null],
  ["a file on this machine", "file:///home/player/icon.png", null],
  ["a script", "javascript:alert(1)", null],
  ["another scheme", "ftp://cdn.example/icon.png", null],
  ["an address without a scheme", "//cdn.example/icon.png", null],
  ["a path of the page's own", "/icon.png", null],
  ["no address", "", null],
  [
    "the launcher's own picture",
    "asset://localhost/mod-icon/10-20/mods/a.jar",
    "asset://localhost/mod-icon/10-20/mods/a.jar",
  ],
  ["another host of the launcher's scheme", "asset://elsewhere/icon.png", null],
  ["a picture that the page holds", "blob:app://localhost/0f3a", "blob:app://localhost/0f3a"],
])("%s", (_, address, shown) => {
  expect(pictureAddress(address)).toBe(shown);
});

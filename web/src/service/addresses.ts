import { path } from "./request";

let base = "http://127.0.0.1:8787";

/** Called by the boot with the setting `apiBase`, before anything is loaded from the service. */
export function setServiceBase(address: string) {
  base = address.replace(/\/$/, "");
}

/** The address of something that the page loads by itself, without the session. */
export function serviceUrl(servicePath: string): string {
  return base + servicePath;
}

export function playerHeadUrl(uuid: string, size = 64): string {
  return serviceUrl(path`/api/v1/players/${uuid}/head.png?size=${size}`);
}

export function playerSkinUrl(uuid: string): string {
  return serviceUrl(path`/api/v1/players/${uuid}/skin.png`);
}

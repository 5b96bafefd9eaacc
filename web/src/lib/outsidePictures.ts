/**
 * The one gate between the addresses of pictures and the engine that decodes them. An address from outside (a service's
 * answer, a player's message) is read as the engine itself reads it, and only one that is plain `https` is given to
 * the engine, as an address of the launcher's own: the launcher fetches the picture, checks its header and serves the
 * very bytes it checked, or refuses them. Nothing else from outside is shown: no `data:` value, no other scheme.
 */

/** The launcher's own pictures: it serves only those that it has read and checked itself. */
const LAUNCHER_ORIGIN = "asset://localhost";
/** Where the launcher fetches and checks a picture from outside, named by its address. */
const OUTSIDE_ROUTE = `${LAUNCHER_ORIGIN}/outside/`;
/** Plain HTTP only reaches this machine, where the maker's service may run during development. */
const LOOPBACK_HOSTS = ["localhost", "127.0.0.1", "[::1]"];

/** The address as the engine would read it: without surrounding blanks and controls, tabs and line breaks. */
function parsed(address: string): URL | null {
  try {
    return new URL(address);
  } catch {
    return null;
  }
}

function isFetchable(url: URL): boolean {
  if (url.username || url.password) return false;
  return url.protocol === "https:" || (url.protocol === "http:" && LOOPBACK_HOSTS.includes(url.hostname));
}

/**
 * What the page may give the engine for a picture, or null when it may show none. The launcher's own addresses and
 * the page's own `blob:` addresses (bytes that the launcher checked, or the player's own file) pass as they are.
 */
export function pictureAddress(address: string | null | undefined): string | null {
  const url = address ? parsed(address) : null;
  if (!url) return null;
  if (url.protocol === "blob:") return url.href;
  if (url.href.startsWith(`${LAUNCHER_ORIGIN}/`)) return url.href;
  return isFetchable(url) ? OUTSIDE_ROUTE + encodeURIComponent(url.href) : null;
}

/** The address to give an image element, a background or a poster: undefined where the place shows its placeholder. */
export function usePicture(address: string | null | undefined): string | undefined {
  return pictureAddress(address) ?? undefined;
}

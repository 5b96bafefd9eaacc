import type { Request } from "./request";

/** The maker's routes answer on loopback and, through the proxy, under all of the maker's names. */
const MAKER_HOST = /^(127\.0\.0\.1|localhost|(.+\.)?orvel\.example)$/;

/** The names of a path's `:name` and `*name` parts. */
export type ParamsOf<Path extends string> = Path extends `${infer Head}/${infer Tail}`
  ? ParamsOf<Head> & ParamsOf<Tail>
  : Path extends `${":" | "*"}${infer Name}`
    ? Record<Name, string>
    : object;

function segmentPattern(segment: string): string {
  if (segment.startsWith(":")) return `(?<${segment.slice(1)}>[^/]+)`;
  if (segment.startsWith("*")) return `(?<${segment.slice(1) || "rest"}>.*)`;
  return segment.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/**
 * Selects requests by a text such as "GET /api/v1/polls/:id" or "https://host/files/*". The method is optional,
 * a bare path belongs to the maker's service, and the query plays no part.
 */
export class Target {
  private readonly method?: string;
  private readonly host?: string;
  private readonly path: RegExp;

  constructor(text: string) {
    const parts = /^(?:([A-Z]+) )?(?:https?:\/\/([^/:]+)(?::\d+)?)?(\/[^?]*)$/.exec(text);
    if (!parts?.[3]) throw new Error(`"${text}" is not of the form "[METHOD ][https://host]/path".`);
    this.method = parts[1];
    this.host = parts[2];
    this.path = new RegExp(`^${parts[3].split("/").map(segmentPattern).join("/")}$`);
  }

  /** The path's parameters when the request is one of this target's. */
  match({ method, url }: Request): Record<string, string> | undefined {
    const methodFits = !this.method || this.method === method || (this.method === "GET" && method === "HEAD");
    const hostFits = this.host ? this.host === url.hostname : MAKER_HOST.test(url.hostname);
    const match = methodFits && hostFits && this.path.exec(url.pathname);
    if (!match) return undefined;
    const groups = Object.entries(match.groups ?? {});
    return Object.fromEntries(groups.map(([name, value]) => [name, decodeURIComponent(value)]));
  }
}

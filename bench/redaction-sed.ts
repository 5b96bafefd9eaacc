/** The launcher's log redaction written for `sed -E`, as near as its dialect allows, to time the launcher against. */

// How a name is followed by its value, and the value, as the launcher reads them.
const SPACE = "([ \\t]|%20)*";
const QUOTE = '(["\']|\\\\"|%2[27])';
const ASSIGNED = `${QUOTE}?${SPACE}([:=]|%3[ad])${SPACE}`;
const LISTED = `${QUOTE}${SPACE}(,|%2c)${SPACE}`;
const VALUE = [
  '"([^"\\\\]|\\\\.)*"',
  "'[^']*'",
  '\\\\"([^"\\\\]|\\\\\\\\\\\\"|\\\\[^"])*\\\\"',
  "%22([^%[:space:]]|%[^2]|%2[^2])*%22",
  '([^[:space:]"\',}&%\\\\]|%[^2]|%2[^0267c]|\\\\[^"])+',
].join("|");
const KEY = "[0-9a-f]{64}";

/** Each character of the home folder as itself, escaped in JSON or percent-encoded, with either separator. */
function homePattern(home: string): string {
  return [...home]
    .map((character) => {
      if (/[A-Za-z0-9]/.test(character)) return character;
      if (character === "/" || character === "\\") return "(\\\\/|\\\\\\\\|%2f|%5c|/|\\\\)";
      const json = [...character].map((unit) => `\\\\u${unit.charCodeAt(0).toString(16).padStart(4, "0")}`).join("");
      const percent = [...Buffer.from(character)].map((byte) => `%${byte.toString(16).padStart(2, "0")}`).join("");
      return `(${json}|${percent}|[${character}])`;
    })
    .join("");
}

/** The rules in the launcher's order; `#` parts each from its replacement. */
export function sedScript(home: string): string {
  const replace = (pattern: string, replacement: string) => `s#${pattern}#${replacement}#gI`;
  return [
    replace(homePattern(home), "~"),
    "/\\[(Orvel|Ulmar)(Guest|Switch)\\]/Id",
    replace("\\bsession ID is [^)]*", "Session ID is <hidden>"),
    replace("\\bBearer([[:space:]]|%20)+[A-Za-z0-9._~+/=-]+", "Bearer <hidden>"),
    replace(
      `\\b((access|refresh|orvel|ulmar|session)[_-]?)?token\\b(${ASSIGNED}|${LISTED}|[ \\t]+)(${VALUE})`,
      "token=<hidden>",
    ),
    replace(`(\\b[a-z0-9_-]*token(${ASSIGNED}|${LISTED}))(${VALUE})`, "\\1<hidden>"),
    replace(
      `(\\bAuthorization(${ASSIGNED}|${LISTED}))([a-z][[:alnum:]_.-]*([ \\t]|%20)+[^[:space:]"',&]+|${VALUE})`,
      "\\1<hidden>",
    ),
    replace("\\bXBL3\\.0 x=[^[:space:]\"',;]+;[^[:space:]\"',]+", "XBL3.0 <hidden>"),
    "s#([A-Za-z0-9_-]{20,}|\\beyJ[A-Za-z0-9_-]{8,})\\.[A-Za-z0-9_-]{10,}\\.[A-Za-z0-9_-]{10,}#<token>#g",
    "s#([[:alnum:]_.+-]|%[0-9A-Fa-f]{2})+(@|%40)[[:alnum:]_-]+\\.[[:alnum:]_.-]+#<email>#g",
    replace("\\b([0-9a-f]{8})-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}\\b", "\\1…"),
    replace(`(--(accessToken|session)(${ASSIGNED}|${LISTED}|,[ \\t]*|[ \\t]+))(${VALUE})`, "\\1<hidden>"),
    replace("(orvel|ulmar)-[0-9a-f]{32,}", "<token>"),
    replace(`(password(${ASSIGNED}|${LISTED}))(${VALUE})`, "\\1<hidden>"),
    replace(`(key(${ASSIGNED}|${LISTED}))("${KEY}"|'${KEY}'|${KEY}\\b)`, "\\1<hidden>"),
    replace("\\b[0-9a-f]{8}(-[0-9a-f]{8}){7}\\b", "<hidden>"),
    replace(`((\\b|%[0-9a-f]{2})code(${ASSIGNED}|${LISTED}))(${VALUE})`, "\\1<hidden>"),
  ].join("\n");
}

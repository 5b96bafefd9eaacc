/**
 * Redacting the worst line that a log can hold, against an ordinary log of the same size; and redacting a shared log
 * with secrets in every spelling, against `sed -E` with the same rules, and the memory that it takes.
 */
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { putFile } from "../sandbox/desktop/home";
import { logPaste } from "../sandbox/public";
import { Launcher } from "../tests/support/launcher";
import { compare, median, report, timed } from "./measure";
import { peakMemoryMb, resetPeakMemory } from "./memory";
import { sedScript } from "./redaction-sed";

const LOG_BYTES = 500_000;
const SHARED_SIZES = [LOG_BYTES, 10 * LOG_BYTES];
const MB = 1_000_000;
const ORDINARY_LINE = `[12:00:00] [Render thread/INFO]: ${"Loaded minecraft:textures/atlas/blocks.png ".repeat(6)}\n`;
const SECRET = "hunter2";
const KEY = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

const launcher = await Launcher.open();
const home = launcher.home.env.HOME;

function tailOf(version: string, filling: string) {
  putFile(join(launcher.home.gameDir, "instances", version, "logs/latest.log"), "".padEnd(LOG_BYTES, filling));
  return () => timed(() => launcher.call("tail_log", { version, lines: 2000 }));
}

/** A game's log in which every eighth line gives a secret away, each time in another spelling. */
function logWithSecrets(bytes: number): string {
  const telling = [
    `[12:00:01] [main/INFO]: Loading mods from ${home}/.orvel/instances/1.20.1/mods`,
    `[12:00:01] [main/INFO]: args [--username, Steve, --accessToken, ${SECRET}, --uuid, 069a79f444e94726a5befca90e38aaf5]`,
    `[12:00:02] [main/INFO]: {"password":"${SECRET}","user":"steve@mail.example"}`,
    `[12:00:02] [main/INFO]: Sent {\\"key\\": \\"${KEY}\\"}`,
    `[12:00:03] [main/WARN]: Redirected to https://example.com/back?state=1&code=${SECRET}`,
    `[12:00:03] [main/WARN]: Opened file://${encodeURI(home)}/x%3Fcode%3D${SECRET}`,
    `[12:00:04] [main/INFO]: refresh_token = ${SECRET}; Authorization: Bearer ${SECRET}`,
    `[12:00:04] [main/INFO]: Session orvel-${KEY.slice(0, 48)} was refused`,
  ];
  const lines: string[] = [];
  for (let length = 0, at = 0; length < bytes; at++) {
    const line = at % 8 === 7 ? `${telling[(at >> 3) % telling.length]}\n` : ORDINARY_LINE;
    lines.push(line);
    length += line.length;
  }
  return lines.join("").slice(0, bytes);
}

async function shared(text: string): Promise<string> {
  const link = await launcher.call<string>("share_log", { text });
  const content = launcher.sandbox.state(logPaste).logs.get(link.replace(/^.*\//, "")) ?? "";
  if (content.includes(SECRET) || content.includes(KEY)) throw new Error("The shared log gave a secret away.");
  return content;
}

/** The same rules, applied by `sed -E` to the same text in a file. */
function bySed(folder: string, text: string) {
  const script = join(folder, "redaction.sed");
  const log = join(folder, "shared.log");
  writeFileSync(script, `${sedScript(home)}\n`);
  writeFileSync(log, text);
  const env = { ...process.env, LC_ALL: "C.UTF-8" };
  return () => timed(() => execFileSync("sed", ["-E", "-f", script, log], { env, maxBuffer: 4 * text.length }));
}

/**
 * How far a launcher of its own rises above what it held before the call, in MB. A first call with a short text pays
 * for what is made once, such as the compiled rules and the connection.
 */
async function peakGrowthMb(command: string, args: { text: string; version?: string }): Promise<number> {
  const fresh = await Launcher.open();
  try {
    const pid = fresh.pid ?? 0;
    await fresh.call(command, { ...args, text: args.text.slice(0, 1000) }).catch(() => undefined);
    resetPeakMemory(pid);
    const before = peakMemoryMb(pid);
    await fresh.call(command, args).catch(() => undefined);
    return peakMemoryMb(pid) - before;
  } finally {
    await fresh.close();
  }
}

/** The peak memory that sharing takes, and what the same text takes to arrive in a call that is refused at once. */
async function sharingMemoryMb(text: string): Promise<{ sharing: number; arriving: number }> {
  const sharing: number[] = [];
  const arriving: number[] = [];
  for (let round = 0; round < 3; round++) {
    arriving.push(await peakGrowthMb("tail_log", { version: "..", text }));
    sharing.push(await peakGrowthMb("share_log", { text }));
  }
  return { sharing: median(sharing), arriving: median(arriving) };
}

const folder = mkdtempSync(join(tmpdir(), "redaction-bench-"));
try {
  await compare({
    name: "One line of 500,000 letters",
    ours: tailOf("one-word", "a"),
    referenceName: "an ordinary log of that size",
    reference: tailOf("ordinary", ORDINARY_LINE),
    goal: 2,
  });
  for (const bytes of SHARED_SIZES) {
    const text = logWithSecrets(bytes);
    await compare({
      name: `Sharing a log of ${bytes / MB} MB with secrets in every spelling, redaction and upload`,
      ours: () => timed(() => shared(text)),
      referenceName: "sed -E with the same rules",
      reference: bySed(folder, text),
      goal: 1,
    });
    const memory = await sharingMemoryMb(text);
    const what = {
      name: `Peak memory while sharing it (its call alone takes ${memory.arriving.toFixed(1)} MB to arrive)`,
      referenceName: "what the call takes to arrive and three times the text",
      goal: 1,
      unit: "MB",
    };
    report(what, memory.sharing, memory.arriving + (3 * bytes) / MB);
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
  await launcher.close();
}

/** What the crash dialog reads about the machine and the version when a crash arrives. */
import { orvel, type GpuSummary, type ModEntry } from "@/bridge";
import { ignore } from "@/lib";
import { serviceApi, type CrashReportAnswer } from "@/service";
import type { Crash } from "@/state";
import { crashReason, type CrashReason } from "./diagnosis";
import { crashSignature, logExcerpt, SAMPLE_LENGTH } from "./report";
import { redactLog } from "./redaction";

export interface CrashFacts {
  /** The enabled mods of the version that crashed. */
  mods: ModEntry[];
  memoryMb: number | undefined;
  autoReports: boolean;
  gpu: GpuSummary | undefined;
  launcher: string;
  platform: string;
  reason: CrashReason | null;
}

/** Every read may fail: the dialog then knows less, and still opens. */
export async function readCrashFacts({ version, log }: Crash): Promise<CrashFacts> {
  const [mods = [], settings, gpu, info] = await Promise.all([
    orvel.mods.list(version).catch(ignore),
    orvel.settings.get().catch(ignore),
    orvel.app.gpu().catch(ignore),
    orvel.app.info().catch(ignore),
  ]);
  const enabled = mods.filter((mod) => mod.enabled);
  const memoryMb = settings?.memoryMb;
  return {
    mods: enabled,
    memoryMb,
    autoReports: settings?.autoCrashReports !== false,
    gpu,
    launcher: info?.version ?? "",
    platform: info?.platform ?? "",
    reason: crashReason(log, { memoryMb, mods: enabled, gpu }),
  };
}

export interface ReportResult {
  sent: boolean;
  fix?: string;
  reports: number;
}

/** Tells the Orvel team about the crash, without personal details. Null when it was not sent. */
export async function reportCrash({ version, log }: Crash, facts: CrashFacts): Promise<ReportResult | null> {
  const found = crashSignature(log);
  if (!facts.autoReports || !found) return null;
  const answer: CrashReportAnswer | undefined = await serviceApi
    .reportCrash({
      signature: redactLog(found.signature),
      title: redactLog(found.title),
      mc: version,
      launcher: facts.launcher,
      hint: "",
      sample: logExcerpt(log, SAMPLE_LENGTH),
    })
    .catch(ignore);
  if (!answer?.ok) return null;
  return { sent: true, fix: answer.fix || undefined, reports: answer.reports ?? 1 };
}

/** The crash dialog's reads, automatic report and buttons, for one crash. */
import { useEffect, useState } from "react";
import { orvel } from "@/bridge";
import { answerBisection, isSearching, startBisection } from "@/features/bisect";
import { translate } from "@/i18n";
import { copyText } from "@/lib";
import { serviceApi } from "@/service";
import { appStore, copyWithToast, go, toast, useAction, useApp, useLoad, type Crash } from "@/state";
import type { CrashAction } from "./diagnosis";
import { readCrashFacts, reportCrash, type ReportResult } from "./facts";
import { applyFix } from "./fixes";
import { redactLog } from "./redaction";
import { logExcerpt, SHOWN_LENGTH, ticketBody } from "./report";

/** Where "Share link" uploads the log. */
const LOG_PASTE_SERVICE = "mclo.gs";

const SHORTEST_BISECTION = 2;
const reported = new WeakSet<Crash>();

const close = () => appStore.setState({ crash: null });

function useAutomaticReport(crash: Crash, facts: Awaited<ReturnType<typeof readCrashFacts>> | undefined) {
  const [result, setResult] = useState<ReportResult | null>(null);
  useEffect(() => {
    if (!facts || reported.has(crash)) return;
    reported.add(crash);
    void reportCrash(crash, facts).then(setResult);
  }, [crash, facts]);
  return result;
}

async function shareLog(log: string) {
  if (!confirm(translate(`Share the log on ${LOG_PASTE_SERVICE}? Anyone with the link can read it.`))) return;
  await copyText(await orvel.mods.shareLog(redactLog(log)));
  toast("Log link copied", "Paste it in Discord or a ticket. Tokens, emails and your PC name were removed.");
}

export function useCrashDialog(crash: Crash) {
  const { version, code, log } = crash;
  const { data: facts } = useLoad(() => readCrashFacts(crash), { key: version });
  const report = useAutomaticReport(crash, facts);
  const bisect = useApp((state) => state.bisect);
  const [fixResult, setFixResult] = useState<string>();
  const { run, isBusy } = useAction();
  const shownLog = logExcerpt(log, SHOWN_LENGTH);
  const reason = facts?.reason ?? null;
  const fix = reason?.fix;

  const canBisect =
    !bisect && (facts?.mods.length ?? 0) >= SHORTEST_BISECTION && (!reason || reason.fix?.kind === "mod");

  async function sendTicket() {
    const machine = {
      version,
      launcher: facts?.launcher ?? "",
      platform: facts?.platform ?? "",
      gpu: facts?.gpu,
      mods: facts?.mods ?? [],
    };
    const body = ticketBody(code, shownLog, reason, machine);
    const { ticket } = await serviceApi.newTicket("BUG", `Game crash on ${version} (code ${code})`, body);
    toast(`Ticket #${ticket.number} opened`, "The log is attached. We'll reply in Support.");
    appStore.setState({ crash: null, openTicket: ticket.number });
    go("support");
  }

  function follow(action: CrashAction) {
    if ("driver" in action) return void run("Couldn't open it", () => orvel.app.driverPage(action.driver));
    if ("gameFolder" in action) return void run("Couldn't open the folder", () => orvel.app.openGameDir());
    // The page must show the version that crashed.
    if (appStore.getState().version !== version) appStore.getState().setVersion(version);
    close();
    go(action.route);
  }

  return {
    facts,
    reason,
    report,
    fixResult,
    shownLog,
    isBusy,
    bisecting: isSearching(bisect) ? bisect : null,
    canBisect,
    close,
    follow,
    fix: () =>
      fix && run("Couldn't fix it automatically", async () => setFixResult(await applyFix(fix, version)), "fix"),
    nextTest: () => run("Couldn't continue the test", () => answerBisection(true).then(close), "bisect"),
    startTest: () => run("Couldn't start the test", () => startBisection(version).then(close), "bisect"),
    sendTicket: () => run("Couldn't send it", sendTicket, "ticket"),
    copyLog: () => copyWithToast(redactLog(log), "Log copied"),
    shareLog: () => run("Couldn't share the log", () => shareLog(log), "share"),
    openGameFolder: () => run("Couldn't open the folder", () => orvel.app.openGameDir()),
  };
}

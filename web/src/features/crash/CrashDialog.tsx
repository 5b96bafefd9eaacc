import { Sparkles, Wrench } from "lucide-react";
import type { BisectStatus } from "@/bridge";
import { useApp, type Crash } from "@/state";
import { Button, Modal, Notice } from "@/ui";
import type { CrashReason } from "./diagnosis";
import type { ReportResult } from "./facts";
import { useCrashDialog } from "./useCrashDialog";
import "./crash.css";

type Dialog = ReturnType<typeof useCrashDialog>;

function BisectHint({ dialog }: { dialog: Dialog }) {
  const { bisecting, canBisect, facts, isBusy } = dialog;
  if (bisecting) return <NextTest status={bisecting} dialog={dialog} />;
  if (!canBisect) return null;
  return (
    <Notice
      tone="accent"
      action={
        <Button size="sm" busy={isBusy("bisect")} onClick={dialog.startTest}>
          Find the broken mod
        </Button>
      }
    >
      <b>Not sure which mod did it?</b>
      <p>{`Orvel can turn your ${facts?.mods.length} mods on and off in groups. A few test launches will tell you which one breaks the game.`}</p>
    </Notice>
  );
}

/** After the last test, the same answer ends the search instead of starting another test. */
function NextTest({ status, dialog }: { status: BisectStatus; dialog: Dialog }) {
  const last = status.crashEndsSearch;
  return (
    <Notice
      tone="accent"
      action={
        <Button size="sm" variant="primary" busy={dialog.isBusy("bisect")} onClick={dialog.nextTest}>
          {last ? "See the result" : "Next test"}
        </Button>
      }
    >
      <b>{`Test ${status.step} crashed`}</b>
      <p>
        {last
          ? "That was the last test. Its crash ends the search."
          : "That narrows it down. Orvel will switch to the next group of mods."}
      </p>
    </Notice>
  );
}

function Reason({ reason, dialog }: { reason: CrashReason; dialog: Dialog }) {
  const { action, fix } = reason;
  const { fixResult, isBusy } = dialog;
  return (
    <section className="crash-reason">
      <h3>{reason.title}</h3>
      <p>{reason.text}</p>
      {(action || (fix && !fixResult)) && (
        <div className="inline">
          {fix && !fixResult && (
            <Button size="sm" variant="primary" icon={Wrench} busy={isBusy("fix")} onClick={dialog.fix}>
              Fix it for me
            </Button>
          )}
          {action && (
            <Button size="sm" onClick={() => dialog.follow(action)}>
              {action.label}
            </Button>
          )}
        </div>
      )}
      {fixResult && <Notice tone="ok">{fixResult}</Notice>}
    </section>
  );
}

function ReportNote({ report }: { report: ReportResult }) {
  return (
    <>
      {report.fix && (
        <Notice tone="accent" icon={Sparkles}>
          <b>The Orvel team already knows this one</b>
          <p data-no-i18n>{report.fix}</p>
        </Notice>
      )}
      <p className="crash-note">
        {report.reports > 1
          ? `The Orvel team got this crash report by itself, and ${report.reports} players hit this too. Send it to support to get an answer.`
          : "The Orvel team got this crash report by itself, without personal info. Send it to support to get an answer."}
      </p>
    </>
  );
}

function CrashModal({ crash }: { crash: Crash }) {
  const dialog = useCrashDialog(crash);
  const { reason, report, shownLog, isBusy } = dialog;
  const actions = (
    <>
      <Button
        title="Upload the log without personal info and copy a link"
        busy={isBusy("share")}
        onClick={dialog.shareLog}
      >
        Share link
      </Button>
      <Button onClick={dialog.copyLog}>Copy log</Button>
      <Button onClick={dialog.openGameFolder}>Open game folder</Button>
      <Button variant="primary" busy={isBusy("ticket")} onClick={dialog.sendTicket}>
        Send to support
      </Button>
    </>
  );
  return (
    <Modal
      title="The game closed unexpectedly"
      description={`Exit code ${crash.code}. If it keeps happening, send it to support with one click and we'll take a look.`}
      onClose={dialog.close}
      actions={actions}
      width={640}
      className="crash-dialog"
    >
      <BisectHint dialog={dialog} />
      {reason && <Reason reason={reason} dialog={dialog} />}
      {report && <ReportNote report={report} />}
      {shownLog ? (
        // A stop of its own, so that the keys scroll it too.
        <div className="crash-log" role="region" aria-label="Game log" tabIndex={0}>
          <pre className="sensitive" data-no-i18n>
            {shownLog}
          </pre>
        </div>
      ) : (
        <p className="crash-log empty">The game didn't leave any output.</p>
      )}
    </Modal>
  );
}

/** Opens over every page when a game ends with an error, for that game's version. */
export function CrashDialog() {
  const crash = useApp((state) => state.crash);
  // A new crash starts afresh: its own facts, report and fix.
  return crash && <CrashModal key={crashKey(crash)} crash={crash} />;
}

const crashKeys = new WeakMap<Crash, number>();
let crashCount = 0;

function crashKey(crash: Crash): number {
  const known = crashKeys.get(crash);
  if (known !== undefined) return known;
  crashKeys.set(crash, ++crashCount);
  return crashCount;
}

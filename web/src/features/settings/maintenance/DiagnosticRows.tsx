import { CircleCheck, CircleX, FileDown, TriangleAlert } from "lucide-react";
import { useState } from "react";
import { orvel, type DiagnosticCheck } from "@/bridge";
import { toast, useAction } from "@/state";
import { Button, Row } from "@/ui";
import { SETTINGS_CARDS } from "../rowTexts";

const STATUS_ICONS = {
  ok: <CircleCheck size={16} className="settings-toned tone-ok" />,
  warn: <TriangleAlert size={16} className="settings-toned tone-warn" />,
  fail: <CircleX size={16} className="settings-toned tone-bad" />,
};

function summaryOf(checks?: DiagnosticCheck[]): string {
  if (!checks) return SETTINGS_CARDS.diagnostics.rows.checkEverything.hint;
  const problems = checks.filter(({ status }) => status !== "ok").length;
  if (problems === 0) return "Everything looks good.";
  return `${problems} ${problems === 1 ? "thing" : "things"} to look at. Each one says what to do.`;
}

function Results({ checks }: { checks: DiagnosticCheck[] }) {
  const groups = [...new Set(checks.map(({ group }) => group))];
  return groups.map((name) => (
    <div key={name}>
      <div className="eyebrow">{name}</div>
      {checks
        .filter(({ group }) => group === name)
        .map(({ id, status, label, detail }) => (
          <div key={id} className="settings-check">
            {STATUS_ICONS[status]}
            <b>{label}</b>
            <span className="row-hint selectable">{detail}</span>
          </div>
        ))}
    </div>
  ));
}

async function exportReport() {
  await orvel.diag.export();
  toast("Report saved", "The report is in Downloads. Review it before sharing it with support.");
}

export function DiagnosticRows() {
  const [checks, setChecks] = useState<DiagnosticCheck[]>();
  const { run, busy, isBusy } = useAction();
  const runChecks = () => run("Couldn't run the checks", () => orvel.diag.run().then(setChecks), "checks");
  const checkLabel = checks ? "Check again" : "Run checks";

  return (
    <div className="row settings-group">
      <Row title={SETTINGS_CARDS.diagnostics.rows.checkEverything.title} hint={summaryOf(checks)}>
        <Button size="sm" busy={isBusy("checks")} disabled={busy} onClick={runChecks}>
          {isBusy("checks") ? "Checking" : checkLabel}
        </Button>
        <Button
          size="sm"
          icon={FileDown}
          title="A text file for support, with the checks and the last lines of each game log"
          busy={isBusy("export")}
          disabled={busy}
          onClick={() => run("Couldn't save the report", exportReport, "export")}
        >
          Export report
        </Button>
      </Row>
      {checks && <Results checks={checks} />}
    </div>
  );
}

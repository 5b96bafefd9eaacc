import { Copy, FolderOpen } from "lucide-react";
import { useLayoutEffect, useRef, useState } from "react";
import { orvel } from "@/bridge";
import { SECOND, useInterval } from "@/lib";
import { copyWithToast, useLoad } from "@/state";
import { Button, Checkbox, Empty, Modal, Select } from "@/ui";
import { openLogFolder } from "../rows";

const TAIL_LINES = 600;
const POLL_MS = 2 * SECOND;
const PROBLEM_LINE = /WARN|ERROR|Exception|Caused by|\bat [\w$]+[./][\w$./<>]+\(/;

function problemsIn(log: string): string {
  return log
    .split("\n")
    .filter((line) => PROBLEM_LINE.test(line))
    .join("\n");
}

function LogText({ text, follow }: { text: string; follow: boolean }) {
  const box = useRef<HTMLPreElement>(null);
  useLayoutEffect(() => {
    const element = box.current;
    if (!follow || !text || !element) return;
    // Also when the window changes size, which wraps the long lines anew.
    const toEnd = () => {
      element.scrollTop = element.scrollHeight;
    };
    toEnd();
    const sizes = new ResizeObserver(toEnd);
    sizes.observe(element);
    return () => sizes.disconnect();
  }, [text, follow]);
  if (!text) return <div className="settings-log muted">Empty</div>;
  return (
    <pre ref={box} className="settings-log" tabIndex={0}>
      {text}
    </pre>
  );
}

function LiveLog({ versions, newest }: { versions: string[]; newest: string }) {
  const [version, setVersion] = useState(newest);
  const [onlyProblems, setOnlyProblems] = useState(false);
  const [follow, setFollow] = useState(true);
  const tail = useLoad(() => orvel.app.tailLog(version, TAIL_LINES), { key: version });
  useInterval(tail.reload, POLL_MS);
  const log = tail.data?.text ?? "";
  const text = onlyProblems ? problemsIn(log) : log;

  return (
    <>
      <div className="settings-log-tools">
        <Select
          label="Version"
          options={versions.map((id) => ({ value: id, label: id }))}
          value={version}
          onChange={setVersion}
        />
        <Checkbox checked={onlyProblems} onChange={setOnlyProblems}>
          Only warnings and errors
        </Checkbox>
        <Checkbox checked={follow} onChange={setFollow}>
          Follow
        </Checkbox>
        <div className="inline">
          <Button
            size="sm"
            icon={Copy}
            onClick={() => copyWithToast(text, "Log copied", "Paste it into your support ticket.")}
          >
            Copy
          </Button>
          <Button size="sm" icon={FolderOpen} onClick={() => openLogFolder(version)}>
            Folder
          </Button>
        </div>
      </div>
      <LogText text={text} follow={follow} />
    </>
  );
}

export function LogViewer({ onClose }: { onClose(): void }) {
  const { data = [], loading } = useLoad(orvel.app.logVersions);
  const versions = data.map(({ version }) => version);
  const [newest] = versions;
  return (
    <Modal
      title="Game log"
      description="The latest log of each version, updating live while you play. Private details like your session are hidden."
      width={920}
      onClose={onClose}
    >
      {newest && <LiveLog versions={versions} newest={newest} />}
      {!newest && !loading && <Empty text="No logs yet. Play a version once and its log shows up here." />}
    </Modal>
  );
}

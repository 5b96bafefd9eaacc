import { FolderOpen, ScrollText } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { emitPageEvent } from "@/lib";
import { saveSettings, toast, useAction } from "@/state";
import { Button, Row, Select } from "@/ui";
import { LogViewer } from "../maintenance/LogViewer";
import { ButtonRow, openGameFolder, openLogFolder, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

const SPEED_LIMITS = [0, 5, 10, 25, 50, 100].map((mbps) => ({
  value: mbps,
  label: mbps ? `${mbps} Mbps` : "No limit",
}));
const LOG_FOLDER_VERSIONS = ["1.8.9", "1.7.10"];

function Path({ path }: { path?: string }) {
  return (
    <span className="selectable" data-no-i18n>
      {path}
    </span>
  );
}

async function chooseJava() {
  const java = await orvel.settings.pickJava();
  if (java && (await saveSettings({ javaPath: java.path }))) toast("Java set", `Version ${java.version}`);
}

async function chooseGameFolder() {
  const gameDir = await orvel.settings.pickGameDir();
  if (gameDir) await saveSettings({ gameDir });
}

function GameLogsRow() {
  const [viewing, setViewing] = useState(false);
  return (
    <Row title={SETTINGS_CARDS.javaAndFiles.rows.gameLogs.title} hint={SETTINGS_CARDS.javaAndFiles.rows.gameLogs.hint}>
      <Button size="sm" icon={ScrollText} onClick={() => setViewing(true)}>
        View live
      </Button>
      {LOG_FOLDER_VERSIONS.map((version) => (
        <Button key={version} size="sm" icon={FolderOpen} onClick={() => openLogFolder(version)}>
          {version}
        </Button>
      ))}
      {viewing && <LogViewer onClose={() => setViewing(false)} />}
    </Row>
  );
}

export function JavaRows({ settings: { javaPath, downloadLimitMbps, gameDir }, info }: Facts) {
  const { run, busy } = useAction();
  return (
    <>
      <Row
        title={SETTINGS_CARDS.javaAndFiles.rows.java.title}
        hint={javaPath ? <Path path={javaPath} /> : "Automatic: Orvel downloads the right Java for each version."}
      >
        {javaPath && (
          <Button size="sm" onClick={() => saveSettings({ javaPath: "" })}>
            Automatic
          </Button>
        )}
        <Button size="sm" disabled={busy} onClick={() => run("That Java won't work", chooseJava)}>
          Choose…
        </Button>
      </Row>
      <Row
        title={SETTINGS_CARDS.javaAndFiles.rows.downloadSpeed.title}
        hint={SETTINGS_CARDS.javaAndFiles.rows.downloadSpeed.hint}
      >
        <Select
          label="Download speed"
          options={SPEED_LIMITS}
          value={downloadLimitMbps ?? 0}
          onChange={(limit) => saveSettings({ downloadLimitMbps: limit })}
        />
      </Row>
      <ButtonRow
        title={SETTINGS_CARDS.javaAndFiles.rows.firstTimeSetup.title}
        hint={SETTINGS_CARDS.javaAndFiles.rows.firstTimeSetup.hint}
        onClick={() => emitPageEvent("orvel:setup", { step: 0 })}
      >
        Run setup again
      </ButtonRow>
      <Row title={SETTINGS_CARDS.javaAndFiles.rows.gameFolder.title} hint={<Path path={gameDir || info?.gameDir} />}>
        <Button size="sm" icon={FolderOpen} onClick={openGameFolder}>
          Open
        </Button>
        <Button size="sm" disabled={busy} onClick={() => run("Couldn't change the folder", chooseGameFolder)}>
          Change…
        </Button>
      </Row>
      <GameLogsRow />
    </>
  );
}

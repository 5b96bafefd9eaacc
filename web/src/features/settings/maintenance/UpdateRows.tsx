import { orvel, type UpdaterState } from "@/bridge";
import { useUpdaterState } from "@/features/updates";
import { ignore } from "@/lib";
import { saveSettings, toast, useAction } from "@/state";
import { Button, Row } from "@/ui";
import { SwitchRow, UNKNOWN, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

function UpdateHint({ update, version }: { update: UpdaterState; version: string }) {
  switch (update.state) {
    case "downloading":
      return `Downloading ${update.version} · ${update.percent}%`;
    case "ready":
      return `Version ${update.version} is ready. Restart the launcher to install it.`;
    case "checking":
      return "Checking…";
    case "error":
      return <span className="settings-toned tone-bad">{update.message}</span>;
    case "idle":
      return `You're on ${version}. The launcher updates itself in the background.`;
  }
}

async function chooseBetaUpdates(betaUpdates: boolean) {
  if (await saveSettings({ betaUpdates })) await orvel.updater.check().catch(ignore);
}

export function UpdateRows({ settings, info }: Facts) {
  if (info?.updatedBySystem) {
    return (
      <Row
        title="Updates"
        hint={`You're on ${info.version}. Your system's package manager brings new versions of the launcher.`}
      />
    );
  }
  return <SelfUpdateRows settings={settings} info={info} />;
}

function SelfUpdateRows({ settings, info }: Facts) {
  const [update] = useUpdaterState();
  const { run, busy } = useAction();
  const version = info?.version ?? UNKNOWN;
  const underWay = busy || update.state === "checking" || update.state === "downloading";

  async function check() {
    if (settings.updatesPaused) return toast("Updates are paused");
    const { state } = await orvel.updater.check();
    if (state === "idle") toast("You're up to date", `Orvel Launcher ${version}`);
  }

  return (
    <>
      <Row title={SETTINGS_CARDS.advanced.rows.updates.title} hint={<UpdateHint update={update} version={version} />}>
        {update.state === "ready" ? (
          <Button
            size="sm"
            variant="primary"
            disabled={busy}
            onClick={() => run("Can't update yet", orvel.updater.install)}
          >
            Restart to update
          </Button>
        ) : (
          <Button size="sm" disabled={underWay} onClick={() => run("Couldn't check for updates", check)}>
            Check now
          </Button>
        )}
      </Row>
      <SwitchRow
        title={SETTINGS_CARDS.advanced.rows.getBetaUpdates.title}
        hint={SETTINGS_CARDS.advanced.rows.getBetaUpdates.hint}
        checked={settings.betaUpdates === true}
        onChange={chooseBetaUpdates}
      />
    </>
  );
}

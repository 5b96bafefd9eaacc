import { effectiveChannel, orvel, type ClientChannel } from "@/bridge";
import { toast, useAction, useSettings } from "@/state";
import { Card, Row, Segmented, Toggle } from "@/ui";

export const CHANNEL_NAMES: Record<ClientChannel, string> = { stable: "Stable", beta: "Beta", dev: "Development" };

/** Which builds of the Orvel client the player gets. */
export function UpdateChannel({ onChanged }: { onChanged(): void }) {
  const settings = useSettings();
  const { run, busy } = useAction();
  if (!settings) return null;

  const devBuilds = settings.devChannel === true;
  const channels: ClientChannel[] = devBuilds ? ["stable", "beta", "dev"] : ["stable", "beta"];
  const change = (work: () => Promise<unknown>) => run("Couldn't change the channel", () => work().then(onChanged));

  async function setChannel(channel: ClientChannel) {
    await orvel.versions.setChannel(channel);
    toast(
      `${CHANNEL_NAMES[channel]} channel`,
      channel === "stable"
        ? "You get the tested builds everyone plays."
        : "Builds of this channel may have bugs. You can go back to Stable anytime.",
    );
  }

  return (
    <Card className="versions-channel">
      <Row
        title="Update channel"
        hint="Stable is what everyone plays. Beta gets new things a few days early and can have bugs."
      >
        <Segmented
          label="Update channel"
          options={channels.map((value) => ({ value, label: CHANNEL_NAMES[value] }))}
          value={effectiveChannel(settings)}
          disabled={busy}
          onChange={(channel) => change(() => setChannel(channel))}
        />
      </Row>
      <Row
        title="Development builds"
        hint="Shows the Development channel. These builds are for testing and break often."
      >
        <Toggle
          label="Development builds"
          checked={devBuilds}
          disabled={busy}
          onChange={(on) => change(() => orvel.versions.setDevChannel(on))}
        />
      </Row>
    </Card>
  );
}

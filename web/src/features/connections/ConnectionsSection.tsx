import { Row, Toggle } from "@/ui";
import { DiscordRow } from "./DiscordRow";
import { StreamRow } from "./StreamRow";
import { STREAM_PROVIDERS } from "./providers";
import { useConnections } from "./useConnections";
import "./connections.css";
import { DISCORD_ROWS } from "./discordRows";

interface Switch {
  on: boolean;
  set(on: boolean): void;
}

interface ConnectionsSectionProps {
  discordActivity: Switch;
  hideWhenAway: Switch;
}

function SwitchRow({ title, hint, value }: { title: string; hint: string; value: Switch }) {
  return (
    <Row title={title} hint={hint}>
      <Toggle label={title} checked={value.on} onChange={value.set} />
    </Row>
  );
}

/** The accounts of other services that the player's profile shows, and what Discord shows of the launcher. */
export function ConnectionsSection({ discordActivity, hideWhenAway }: ConnectionsSectionProps) {
  const { data: connections, reload } = useConnections();
  return (
    <>
      <div className="row">
        <p className="row-hint">
          Link your accounts to show them on your Orvel profile. Friends see when you go live on Twitch or Kick.
        </p>
      </div>
      {connections && (
        <div className="cx-rows">
          <DiscordRow connections={connections} onChanged={reload} />
          {STREAM_PROVIDERS.map((provider) => (
            <StreamRow key={provider} provider={provider} connections={connections} onChanged={reload} />
          ))}
        </div>
      )}
      <SwitchRow {...DISCORD_ROWS.showActivity} value={discordActivity} />
      {discordActivity.on && <SwitchRow {...DISCORD_ROWS.hideWhenAway} value={hideWhenAway} />}
    </>
  );
}

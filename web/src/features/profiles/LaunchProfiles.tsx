import { Plus, SlidersHorizontal } from "lucide-react";
import { useState, type ComponentProps, type Ref } from "react";
import { launchProfilesOf, type VersionEntry } from "@/bridge";
import { entryTitle } from "@/lib";
import { useSettings } from "@/state";
import { Button, Card, Empty } from "@/ui";
import { ProfileCard } from "./ProfileCard";
import { ProfileEditor } from "./ProfileEditor";

interface LaunchProfilesProps {
  entries: VersionEntry[];
  /** The selected instance id, which a new profile starts with. */
  version: string;
  /** Told the version of the profile that the player turned on. */
  onActivated(version: string): void;
  ref?: Ref<HTMLElement>;
}

/** The list of launch profiles on the Versions page. */
export function LaunchProfiles({ entries, version, onActivated, ref }: LaunchProfilesProps) {
  const settings = useSettings();
  const [editing, setEditing] = useState<ComponentProps<typeof ProfileEditor>["profile"]>();
  const profiles = settings ? launchProfilesOf(settings) : [];

  function titleOf(instanceId: string): string {
    const entry = entries.find(({ id }) => id === instanceId);
    return entry ? entryTitle(entry) : instanceId;
  }

  return (
    <section ref={ref} className="stack">
      <header className="profiles-head">
        <div className="grow">
          <h2>Launch profiles</h2>
          <p>
            Different memory, window size or Java arguments for each way you play. The active one is used when you start
            its version.
          </p>
        </div>
        <Button icon={Plus} onClick={() => setEditing({ version })}>
          New profile
        </Button>
      </header>
      {settings && profiles.length === 0 && (
        <Card>
          <Empty
            icon={SlidersHorizontal}
            title="No profiles yet"
            text='Make one like "PvP 1.8.9" with more memory, or "Testing" with a small window.'
          />
        </Card>
      )}
      <div className="profiles-grid">
        {profiles.map((profile) => (
          <ProfileCard
            key={profile.id}
            profile={profile}
            versionTitle={titleOf(profile.version)}
            active={profile.id === settings?.activeLaunchProfile}
            onActivated={onActivated}
            onEdit={() => setEditing(profile)}
          />
        ))}
      </div>
      {editing && <ProfileEditor profile={editing} entries={entries} onClose={() => setEditing(undefined)} />}
    </section>
  );
}

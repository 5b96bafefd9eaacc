import { Copy, MonitorDown, Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import { orvel, type LaunchProfile } from "@/bridge";
import { named } from "@/i18n";
import { toast, useAction } from "@/state";
import { Badge, Button, Card, classes, ConfirmDialog, IconButton } from "@/ui";

const MB_PER_GB = 1024;
const TOOL = { variant: "subtle", size: "sm" } as const;

interface ProfileCardProps {
  profile: LaunchProfile;
  versionTitle: string;
  active: boolean;
  onActivated(version: string): void;
  onEdit(): void;
}

function ProfileOptions({ profile: { memoryMb, width, height, fullscreen } }: { profile: LaunchProfile }) {
  return (
    <p className="muted">
      {memoryMb ? `${(memoryMb / MB_PER_GB).toFixed(1)} GB` : "Default memory"}
      {" · "}
      {width && height ? `${width}×${height}` : "Default size"}
      {fullscreen && " · "}
      {fullscreen && "Fullscreen"}
    </p>
  );
}

export function ProfileCard({ profile, versionTitle, active, onActivated, onEdit }: ProfileCardProps) {
  const { id, name } = profile;
  const { run, busy } = useAction();
  const [deleting, setDeleting] = useState(false);
  const change = (work: () => Promise<unknown>) => run("Couldn't save the profile", work);

  const toggle = () =>
    change(async () => {
      const { version } = await orvel.profiles.activate(active ? null : id);
      if (version) onActivated(version);
    });

  const createShortcut = () =>
    run("Couldn't create a shortcut", async () => {
      await orvel.profiles.shortcut(id);
      toast("Shortcut created", `Open ${named(name)} from your desktop.`);
    });

  return (
    <Card aria-label={named(name)} className={classes("profile-card", active && "active")}>
      <div className="inline">
        <h3 className="ellipsis grow" data-no-i18n>
          {name}
        </h3>
        {active && <Badge tone="accent">Active</Badge>}
      </div>
      <p>{versionTitle}</p>
      <ProfileOptions profile={profile} />
      <div className="profile-tools">
        <Button size="sm" disabled={busy} onClick={toggle}>
          {active ? "Turn off" : "Use"}
        </Button>
        <IconButton
          {...TOOL}
          icon={MonitorDown}
          label="Create desktop shortcut"
          disabled={busy}
          onClick={createShortcut}
        />
        <IconButton {...TOOL} icon={Pencil} label="Edit" onClick={onEdit} />
        <IconButton
          {...TOOL}
          icon={Copy}
          label="Duplicate"
          disabled={busy}
          onClick={() => change(() => orvel.profiles.duplicate(id))}
        />
        <IconButton {...TOOL} icon={Trash2} label="Delete" onClick={() => setDeleting(true)} />
      </div>
      {deleting && (
        <ConfirmDialog
          danger
          title="Delete"
          description={`Delete the profile "${name}"? Its settings are lost.`}
          confirmLabel="Delete"
          busy={busy}
          onConfirm={() => change(() => orvel.profiles.remove(id))}
          onCancel={() => setDeleting(false)}
        />
      )}
    </Card>
  );
}

import { Check, Download, Puzzle, Share2, Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { modBaseName, type OfficialModpack } from "@/bridge";
import { named } from "@/i18n";
import { keptValueClass } from "@/lib";
import { ContentIcon, entrance } from "@/shared/content";
import { Badge, Button, Card, classes, IconButton, Progress } from "@/ui";
import { projectName, storedName } from "./rules";
import type { Modpacks } from "./useModpacks";

const ICONS_SHOWN = 6;

interface CardProps {
  index: number;
  modpacks: Modpacks;
}

function CardHead({ name, badge, children }: { name: ReactNode; badge: ReactNode; children: ReactNode }) {
  return (
    <header>
      <div className="inline">
        <h3 className="grow ellipsis">{name}</h3>
        {badge}
      </div>
      <div className="muted">{children}</div>
    </header>
  );
}

function UseButton({ name, modpacks }: { name: string; modpacks: Modpacks }) {
  const inUse = modpacks.active === name;
  return (
    <Button
      size="sm"
      className="grow"
      icon={inUse ? Check : undefined}
      disabled={inUse}
      onClick={() => modpacks.switchTo(name)}
    >
      {inUse ? "In use" : "Use"}
    </Button>
  );
}

export function SavedCard({ name, files, index, modpacks }: CardProps & { name: string; files: string[] }) {
  const installed = files.flatMap((file) => modpacks.mods.find((mod) => modBaseName(mod.file) === file) ?? []);
  const missing = files.length - installed.length;
  const active = modpacks.active === name;
  return (
    <Card
      className={classes("content-card", active && "modpacks-active")}
      aria-label={name}
      style={entrance(index, 35)}
    >
      <CardHead name={<span data-no-i18n>{name}</span>} badge={active && <Badge tone="accent">Active</Badge>}>
        {files.length === 1 ? "1 mod" : `${files.length} mods`}
        {missing > 0 && <span className="modpacks-missing">{` · ${missing} missing`}</span>}
      </CardHead>
      <div className="modpacks-icons muted">
        {installed.slice(0, ICONS_SHOWN).map((mod) => (
          <ContentIcon key={mod.file} src={mod.icon} title={mod.name} placeholder={Puzzle} />
        ))}
        {installed.length > ICONS_SHOWN && `+${installed.length - ICONS_SHOWN}`}
        {installed.length === 0 && "Vanilla Orvel, no extra mods"}
      </div>
      <footer className="inline">
        <UseButton name={name} modpacks={modpacks} />
        <IconButton size="sm" icon={Share2} label="Export" onClick={() => modpacks.exportFile(name)} />
        <IconButton
          size="sm"
          icon={Trash2}
          label="Delete modpack (keeps the mods)"
          onClick={() => modpacks.remove(name)}
        />
      </footer>
    </Card>
  );
}

function OfficialControls({
  pack,
  installed,
  modpacks,
}: {
  pack: OfficialModpack;
  installed: boolean;
  modpacks: Modpacks;
}) {
  const { progress } = modpacks;
  if (progress?.id === pack.id) {
    return (
      <div className="grow modpacks-progress">
        <Progress
          percent={(progress.done / Math.max(1, progress.total)) * 100}
          label={`Installing ${named(pack.name)}`}
        />
        <span className="muted">{`Installing ${progress.done}/${progress.total}`}</span>
      </div>
    );
  }
  return (
    <>
      {installed && <UseButton name={storedName(pack.name)} modpacks={modpacks} />}
      <Button
        size="sm"
        variant={installed ? "subtle" : "ghost"}
        className={classes(!installed && "grow")}
        icon={Download}
        disabled={!!progress}
        onClick={() => modpacks.installOfficial(pack)}
      >
        {installed ? "Reinstall" : "Install"}
      </Button>
    </>
  );
}

export function OfficialCard({ pack, index, modpacks }: CardProps & { pack: OfficialModpack }) {
  const installed = modpacks.saved.some(({ name }) => name === storedName(pack.name));
  return (
    <Card
      className={classes("content-card modpacks-official", keptValueClass("--accent", pack.accent))}
      aria-label={pack.name}
      style={entrance(index, 45)}
    >
      <CardHead name={pack.name} badge={installed && <Badge tone="ok">Installed</Badge>}>
        {`${pack.mods.length} mods`}
      </CardHead>
      <p>{pack.description}</p>
      <div className="modpacks-projects" data-no-i18n>
        {pack.mods.map((project) => (
          <Badge key={project}>{projectName(project)}</Badge>
        ))}
      </div>
      <footer className="inline">
        <OfficialControls pack={pack} installed={installed} modpacks={modpacks} />
      </footer>
    </Card>
  );
}

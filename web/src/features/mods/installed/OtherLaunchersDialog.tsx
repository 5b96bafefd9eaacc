import type { LauncherInstance } from "@/bridge";
import { Button, Modal, Notice, Row } from "@/ui";

interface OtherLaunchersDialogProps {
  instances: LauncherInstance[];
  /** The label of the profile that receives the mods. */
  label: string;
  onChoose(instance: LauncherInstance): void;
  onClose(): void;
}

function InstanceRow({ instance: { name, launcher, mc, mods }, label }: { instance: LauncherInstance; label: string }) {
  return (
    <Row title={<span data-no-i18n>{name}</span>} hint={mc ? `${launcher} · ${mc}` : launcher}>
      <span className="muted">
        <span>{mods === 1 ? "1 mod" : `${mods} mods`}</span>
        {mc && !label.includes(mc) && <span className="mods-mismatch"> · made for a different version</span>}
      </span>
    </Row>
  );
}

export function OtherLaunchersDialog({ instances, label, onChoose, onClose }: OtherLaunchersDialogProps) {
  return (
    <Modal
      title="Bring mods from another launcher"
      description={`Pick an instance. Its mods are copied into ${label}. The other launcher keeps its own copy.`}
      width={560}
      onClose={onClose}
      actions={<Button onClick={onClose}>Close</Button>}
    >
      <div className="content-list">
        {instances.length === 0 && (
          <Notice>No Prism, MultiMC, CurseForge or Modrinth App instances with mods were found on this PC.</Notice>
        )}
        {instances.map((instance) => (
          <button key={instance.path} type="button" className="card mods-instance" onClick={() => onChoose(instance)}>
            <InstanceRow instance={instance} label={label} />
          </button>
        ))}
      </div>
    </Modal>
  );
}

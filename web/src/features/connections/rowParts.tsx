import { ignore } from "@/lib";
import { serviceApi, type Connections } from "@/service";
import { appStore, useAction } from "@/state";
import { Toggle } from "@/ui";

export interface RowProps {
  connections: Connections;
  onChanged(): unknown;
}

export function VisibleSwitch({ kind, visible, onChanged }: { kind: string; visible: boolean; onChanged(): unknown }) {
  const change = (on: boolean) => serviceApi.connectionVisible(kind, on).then(onChanged, onChanged);
  const label = visible ? "Shown on your profile. Click to hide it." : "Hidden from your profile. Click to show it.";
  return (
    <span title={label}>
      <Toggle label={label} checked={visible} onChange={(on) => void change(on)} />
    </span>
  );
}

/** Unlinking changes what the profile shows, so the user is read again too. */
export function useUnlink(onChanged: () => unknown) {
  const { run, busy } = useAction();
  const unlink = (send: () => Promise<unknown>) =>
    run("Couldn't unlink it", async () => {
      await send();
      await appStore.getState().refreshUser().catch(ignore);
      await onChanged();
    });
  return { unlink, busy };
}

import { FolderOpen } from "lucide-react";
import { toast, useAction } from "@/state";
import { Button } from "@/ui";

export interface ContentAction {
  /** Runs `work` under `key`, and toasts its failure under `failure`, or a general title. */
  perform(key: string, work: () => unknown, failure?: string): void;
  busy: boolean;
  isBusy(key: string): boolean;
}

export function useContentAction(): ContentAction {
  const { run, busy, isBusy } = useAction();
  const perform: ContentAction["perform"] = (key, work, failure = "Something went wrong") =>
    void run(failure, work, key);
  return { perform, busy, isBusy };
}

export function toastRemoved(name: string) {
  toast(`${name} removed`, "It's in the trash if you change your mind.");
}

export function OpenFolderButton({ open }: { open(): Promise<unknown> }) {
  const { perform } = useContentAction();
  return (
    <Button icon={FolderOpen} onClick={() => perform("folder", open)}>
      Open folder
    </Button>
  );
}

import { useEffect } from "react";
import { modBaseName, orvel, type ModAddResult, type ModEntry, type ModPolicy } from "@/bridge";
import { useContentAction } from "@/shared/content";
import { ignore, useSubscription } from "@/lib";
import { useLoad } from "@/state";
import type { GameProfile } from "./gameProfile";
import { reportAdded, reportInstalled } from "./reports";

const NO_POLICY: ModPolicy = { blocked: [], approved: [] };

/** The profile's mod list, which follows changes that other programs make to the folder. */
function useWatchedMods(version: string) {
  const mods = useLoad(() => orvel.mods.list(version), { key: version, failure: "Couldn't read your mods" });
  useEffect(() => {
    orvel.mods.watch(version);
    return () => void orvel.mods.watch(null);
  }, [version]);
  useSubscription(orvel.mods.onChanged, (changed) => {
    if (changed === version) orvel.mods.list(version).then(mods.setData, ignore);
  });
  return mods;
}

export type ModLibrary = ReturnType<typeof useModLibrary>;

/** One profile's mods and the ways to add to them, shared by the tabs. */
export function useModLibrary(profile: GameProfile) {
  const version = profile.id;
  const mods = useWatchedMods(version);
  const updates = useLoad(() => orvel.mods.updates(version), { key: version });
  const policy = useLoad(orvel.mods.policy);
  const action = useContentAction();

  /** `send` answers null when the player cancels. */
  function add(key: string, send: () => Promise<ModAddResult | null>) {
    action.perform(key, async () => {
      const result = await send();
      if (!result) return;
      mods.setData(result.mods);
      reportAdded(result, profile);
    });
  }

  function install({ project, title, icon }: { project: string; title: string; icon: string | null }) {
    action.perform(project, async () => {
      const result = await orvel.mods.install(version, project, icon);
      mods.setData(result.mods);
      if (updates.data) updates.setData(updates.data.filter((update) => update.project !== project));
      reportInstalled(title, result, profile);
    });
  }

  const updatable = new Set(updates.data?.map((update) => update.file));
  return {
    ...action,
    profile,
    /** Undefined while loading. */
    mods: mods.data,
    setMods: mods.setData,
    policy: policy.data ?? NO_POLICY,
    hasUpdate: (mod: ModEntry) => updatable.has(modBaseName(mod.file)),
    reload: () => Promise.all([mods.reload(), updates.reload()]),
    add,
    install,
  };
}

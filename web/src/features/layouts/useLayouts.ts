import { useState } from "react";
import { orvel } from "@/bridge";
import { copyText, ignore } from "@/lib";
import { serviceApi, type LayoutSort } from "@/service";
import { toast, useAction, useApp, useLoad } from "@/state";

/** These versions have the same HUD, so a layout of one fits the others. */
const CLASSIC_HUD_VERSIONS = /^(1\.7\.10|1\.8(\.[1-9])?|1\.12\.2)$/;

function haveSameHud(a: string, b: string): boolean {
  return a === b || (CLASSIC_HUD_VERSIONS.test(a) && CLASSIC_HUD_VERSIONS.test(b));
}

async function loadGallery(version: string, sort: LayoutSort) {
  const { layouts } = await serviceApi.layouts(sort);
  return layouts.filter((layout) => haveSameHud(layout.version, version));
}

export type Layouts = ReturnType<typeof useLayouts>;

export function useLayouts(version: string) {
  const gameClosed = useApp((state) => state.game.phase === "idle");
  const [sort, setSort] = useState<LayoutSort>("top");
  const [sharedCode, setSharedCode] = useState<string>();
  const gallery = useLoad(() => loadGallery(version, sort).catch(() => []), { key: `${version} ${sort}` });
  const backupCount = useLoad(async () => (await orvel.layouts.backups(version)).length, { key: version });
  const { run, busy, isBusy } = useAction();

  async function apply(code: string) {
    const { layout } = await serviceApi.useLayout(code);
    await orvel.layouts.apply(version, layout.data);
    backupCount.setData((backupCount.data ?? 0) + 1);
    toast(`${layout.name} applied`, `Open ${version} to see it. Your previous HUD is saved, undo it any time here.`);
  }

  async function share(name: string) {
    const data = await orvel.layouts.read(version);
    if (!data) throw new Error(`Play ${version} once first so there's a HUD to share.`);
    const { layout } = await serviceApi.shareLayout({ name, description: "", version, data });
    setSharedCode(layout.code);
    if (gallery.data) gallery.setData([layout, ...gallery.data]);
    await copyText(layout.code).catch(ignore);
  }

  async function undo() {
    backupCount.setData((await orvel.layouts.undo(version)).length);
    toast("Your previous HUD is back");
  }

  return {
    gallery: gallery.data,
    sort,
    setSort,
    sharedCode,
    gameClosed,
    hasBackup: Boolean(backupCount.data),
    canApply: gameClosed && !busy,
    isBusy,
    apply: (code: string) => run("Couldn't apply it", () => apply(code), code),
    share: (name: string) => run("Couldn't share it", () => share(name), "share"),
    undo: () => run("Couldn't undo it", undo, "undo"),
  };
}

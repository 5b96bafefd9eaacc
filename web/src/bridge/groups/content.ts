import { base64ToBlob, copyImage, copyText, MIB } from "@/lib";
import { assetUrl } from "../host";
import { invoke } from "../invoke";
import type { Screenshot, ScreenshotEntry } from "../types";
import { fileIntake } from "./incomingFiles";

function withUrls(entries: ScreenshotEntry[]): Screenshot[] {
  return entries.map(({ path, ...entry }) => ({ ...entry, url: assetUrl(path) }));
}

export const shots = {
  list: () => invoke("screenshots_list").then(withUrls),
  copy: async (id: string) => copyImage(base64ToBlob(await invoke("screenshots_read", { id }), "image/png")),
  show: (id: string) => invoke("screenshots_show", { id }),
  remove: (id: string) => invoke("screenshots_delete", { id }),
  rename: (id: string, name: string) => invoke("screenshots_rename", { id, name }).then(withUrls),
  /** The address of a small copy, made on first use. */
  thumbnail: (id: string) => invoke("screenshots_thumbnail", { id }).then(assetUrl),
  /** Uploads the screenshot and copies the address of its page. */
  async share(id: string) {
    const shared = await invoke("screenshots_share", { id });
    await copyText(shared.page);
    return shared;
  },
};

export const shaders = {
  status: (version: string) => invoke("shaders_status", { version }),
  enable: (version: string) => invoke("shaders_enable", { version }),
  disable: (version: string) => invoke("shaders_disable", { version }),
  browse: (query: string) => invoke("shaders_browse", { query }),
  install: (version: string, slug: string) => invoke("shaders_install", { version, slug }),
  select: (version: string, pack: string | null) => invoke("shaders_select", { version, pack }),
  remove: (version: string, pack: string) => invoke("shaders_remove", { version, pack }),
};

export const packs = {
  list: (version: string) => invoke("packs_list", { version }),
  remove: (version: string, file: string) => invoke("packs_remove", { version, file }),
  folder: (version: string) => invoke("packs_folder", { version }),
  ...fileIntake({
    extension: ".zip",
    maxBytes: 256 * MIB,
    send: (version, files) => invoke("packs_add_files", { version, files }),
  }),
};

export const worlds = {
  list: (version: string) => invoke("worlds_list", { version }),
  backups: (version: string) => invoke("worlds_backups", { version }),
  backup: (version: string, folder: string) => invoke("worlds_backup", { version, folder }),
  restore: (version: string, file: string) => invoke("worlds_restore", { version, file }),
  deleteBackup: (version: string, file: string) => invoke("worlds_delete_backup", { version, file }),
  folder: (version: string) => invoke("worlds_folder", { version }),
};

export const layouts = {
  read: (version: string) => invoke("layouts_read", { version }),
  apply: (version: string, data: unknown) => invoke("layouts_apply", { version, data }),
  backups: (version: string) => invoke("layouts_backups", { version }),
  undo: (version: string) => invoke("layouts_undo", { version }),
};

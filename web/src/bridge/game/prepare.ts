import { fabricLoaderFor, isForgeId, minecraftVersionOf } from "@/lib";
import { invoke } from "../invoke";
import type { InstanceKind, Loader, Settings } from "../types";

export interface PreparedVersion {
  loader: InstanceKind;
  minecraftVersion: string;
  instanceId: string;
  downloaded: number;
}

/** The profiles that the player has switched to plain Minecraft. */
export function vanillaVersionsOf({ vanillaVersions }: Settings): string[] {
  return Array.isArray(vanillaVersions) ? vanillaVersions : [];
}

/** Asks the service only when the answer depends on it. */
async function instanceKind(id: string, settings: Settings, accountId: string | null): Promise<InstanceKind> {
  if (vanillaVersionsOf(settings).includes(id)) return "vanilla";
  if (isForgeId(id)) return "forge";
  const orvelVersions = await invoke("orvel_client_versions", { accountId });
  return orvelVersions.includes(id) ? "orvel" : fabricLoaderFor(id);
}

async function ensureVanilla(version: string, repair: boolean): Promise<number> {
  if (!repair && (await invoke("minecraft_version_installed", { version }))) return 0;
  return (await invoke("install_vanilla", { version })).downloaded;
}

async function forgeBuildChanged(version: string): Promise<boolean> {
  const forge = (await invoke("forge_versions")).find((entry) => entry.minecraftVersion === version);
  if (!forge) throw new Error(`Forge is not available for Minecraft ${version}.`);
  return forge.installedBuild !== forge.build;
}

async function ensureLoader(version: string, loader: Loader, repair: boolean): Promise<number> {
  const outdated = loader === "forge" && (await forgeBuildChanged(version));
  if (!repair && !outdated && (await invoke("loader_profile_installed", { version, loader }))) return 0;
  return (await invoke("install_loader", { version, loader })).downloaded;
}

/** Installs what a game profile lacks; with `repair`, checks every file even where the profile looks complete. */
export async function prepareVersion(
  instanceId: string,
  settings: Settings,
  accountId: string | null,
  repair = false,
): Promise<PreparedVersion> {
  const version = minecraftVersionOf(instanceId);
  const kind = await instanceKind(instanceId, settings, accountId);
  let downloaded = await ensureVanilla(version, repair);
  if (kind !== "vanilla") {
    downloaded += await ensureLoader(version, kind === "orvel" ? fabricLoaderFor(version) : kind, repair);
  }
  // On every preparation, so that each launch gets the newest client build.
  if (kind === "orvel") downloaded += (await invoke("install_orvel_client", { version, accountId })).downloaded;
  return { loader: kind, minecraftVersion: version, instanceId, downloaded };
}

/** The catalogue of playable game profiles, which the pages show in place of the raw release list. */
import {
  compareVersions,
  fabricLoaderFor,
  forgeIdOf,
  ignore,
  logFailure,
  VERSION_FAMILIES,
  versionFamily,
  type Flavor,
} from "@/lib";
import { readSelection } from "../groups/accounts";
import { invoke } from "../invoke";
import type { ClientChannel, MinecraftRelease, Settings, VersionEntry } from "../types";

const FLAVOR_ORDER: Flavor[] = ["orvel", "fabric", "forge"];

const ORVEL_CAPTIONS: Record<string, string> = {
  "1.8.9": "PvP",
  "1.8.8": "PvP",
  "1.7.10": "Classic PvP",
  "1.20.4": "Modern PvP",
  "1.20.1": "Mod favourite",
  "1.21.1": "Modern",
  "1.16.5": "Nether update",
};

export function effectiveChannel({ clientChannel, devChannel }: Settings): ClientChannel {
  if (clientChannel === "dev") return devChannel === true ? "dev" : "stable";
  return clientChannel === "beta" ? "beta" : "stable";
}

/** The last list that arrived stands in for one out of reach, so that Orvel profiles do not turn into Fabric ones. */
async function readClientVersions(accountId: string | null) {
  try {
    return { versions: await invoke("orvel_client_versions", { accountId }) };
  } catch (failure) {
    logFailure("Could not load Orvel client versions:")(failure);
    const saved = await invoke("orvel_client_versions_saved").catch(ignore);
    return { versions: saved ?? [], clientList: saved ? ("saved" as const) : ("missing" as const) };
  }
}

/** The lists that come from the maker and from Forge may be out of reach; the catalogue then goes without them. */
async function readSources() {
  const [releases, { settings, accountId }, info, installedClients, stats] = await Promise.all([
    invoke("minecraft_versions"),
    readSelection(),
    invoke("app_info"),
    invoke("orvel_client_installed_versions"),
    invoke("playtime_stats").catch(ignore),
  ]);
  const [{ versions: orvelVersions, clientList }, forgeVersions = []] = await Promise.all([
    readClientVersions(accountId),
    invoke("forge_versions").catch(logFailure("Could not load Forge versions:")),
  ]);
  return { releases, settings, info, installedClients, stats, orvelVersions, clientList, forgeVersions };
}

type Sources = Awaited<ReturnType<typeof readSources>>;
type Profile = Pick<VersionEntry, "id" | "mc" | "flavor" | "loader" | "label" | "tag" | "latest" | "installed">;

/** Every release has an Orvel profile or a Fabric one, never both. */
function mainProfile({ id: mc, installed }: MinecraftRelease, latest: boolean, sources: Sources): Profile {
  const common = { id: mc, mc, loader: fabricLoaderFor(mc), latest };
  const tag = (caption: string) => (latest ? "Latest release" : caption);
  if (!sources.orvelVersions.includes(mc)) {
    return { ...common, flavor: "fabric", label: mc, tag: tag("Fabric"), installed };
  }
  return {
    ...common,
    flavor: "orvel",
    label: `Orvel ${mc}`,
    tag: tag(ORVEL_CAPTIONS[mc] ?? "Orvel"),
    installed: installed && sources.installedClients.includes(mc),
  };
}

function forgeProfile({ id: mc, installed }: MinecraftRelease, sources: Sources): Profile | undefined {
  const forge = sources.forgeVersions.find((entry) => entry.minecraftVersion === mc);
  if (!forge) return undefined;
  return {
    id: forgeIdOf(mc),
    mc,
    flavor: "forge",
    loader: "forge",
    label: `${mc} Forge`,
    tag: "Your own mods",
    latest: false,
    installed: installed && forge.installed && forge.installedBuild === forge.build,
  };
}

function toEntry(profile: Profile, { settings, info, stats, clientList }: Sources): VersionEntry {
  const channel = effectiveChannel(settings);
  return {
    ...profile,
    ...(clientList && { clientList }),
    family: versionFamily(profile.mc),
    status: profile.installed ? "installed" : "available",
    playedMs: stats?.byVersion[profile.id] ?? 0,
    channel,
    channels: [channel],
    instanceDir: [info.gameDir, "instances", profile.id].join(info.platform === "windows" ? "\\" : "/"),
  };
}

function familyRank(family: string): number {
  const rank = VERSION_FAMILIES.indexOf(family);
  return rank < 0 ? VERSION_FAMILIES.length : rank;
}

function inDisplayOrder(a: VersionEntry, b: VersionEntry): number {
  return (
    familyRank(a.family) - familyRank(b.family) ||
    compareVersions(b.family, a.family) ||
    FLAVOR_ORDER.indexOf(a.flavor) - FLAVOR_ORDER.indexOf(b.flavor) ||
    compareVersions(b.mc, a.mc) ||
    a.id.length - b.id.length
  );
}

export async function loadCatalogue(): Promise<VersionEntry[]> {
  const sources = await readSources();
  return sources.releases
    .filter(({ id }) => VERSION_FAMILIES.includes(versionFamily(id)) || sources.orvelVersions.includes(id))
    .flatMap((release, index) => [mainProfile(release, index === 0, sources), forgeProfile(release, sources)])
    .filter((profile) => profile !== undefined)
    .map((profile) => toEntry(profile, sources))
    .sort(inDisplayOrder);
}

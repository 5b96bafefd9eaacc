import { fakeHost, testAccount, type FakeHost } from "./testing";

/** A host on which Robin can install and launch. Orvel runs on 1.21.1 and 1.8.9, and only 1.8.9 is installed. */
export function playableHost(): FakeHost {
  const isInstalled = (version: string) => version === "1.8.9";
  return fakeHost({
    accounts_list: [testAccount("Robin", { active: true })],
    app_info: { gameDir: "/game", platform: "linux" },
    minecraft_versions: ["1.21.4", "1.21.1", "1.8.9"].map((id) => ({ id, installed: isInstalled(id) })),
    minecraft_version_installed: ({ version }) => isInstalled(version),
    orvel_client_versions: ["1.21.1", "1.8.9"],
    orvel_client_installed_versions: ["1.8.9"],
    forge_versions: [{ minecraftVersion: "1.21.1", build: "52" }],
    loader_profile_installed: true,
    install_vanilla: { downloaded: 1 },
    install_orvel_client: { downloaded: 0 },
    shaders_auto_install: undefined,
    bisect_status: null,
    mods_list: [],
    launch_game: () => Promise.reject(new Error("No game starts in a test.")),
  }).serve("GET /api/v1/mods/policy", { blocked: [] });
}

import { isAtLeast } from "./releases";

const variable = (name: string) => `\${${name}}`;
const options = (variables: Record<string, string>) =>
  Object.entries(variables).flatMap(([option, name]) => [`--${option}`, variable(name)]);

export const onlyOn = (name: string) => [{ action: "allow", os: { name } }];
const withFeature = (feature: string, value: string | string[]) => ({
  rules: [{ action: "allow", features: { [feature]: true } }],
  value,
});

const COMMON_OPTIONS = options({
  username: "auth_player_name",
  version: "version_name",
  gameDir: "game_directory",
  assetsDir: "assets_root",
  assetIndex: "assets_index_name",
  uuid: "auth_uuid",
  accessToken: "auth_access_token",
  userType: "user_type",
});

const JVM_ARGUMENTS = [
  { rules: onlyOn("osx"), value: ["-XstartOnFirstThread"] },
  { rules: onlyOn("windows"), value: "-XX:HeapDumpPath=minecraft.heapdump" },
  { rules: [{ action: "allow", os: { arch: "x86" } }], value: "-Xss1M" },
  `-Djava.library.path=${variable("natives_directory")}`,
  `-Dminecraft.launcher.brand=${variable("launcher_name")}`,
  `-Dminecraft.launcher.version=${variable("launcher_version")}`,
  "-cp",
  variable("classpath"),
];

/** The part of a version's metadata that describes its command line, in the form of its time. */
export function argumentsOf(version: string): object {
  if (!isAtLeast(version, "1.13")) {
    return { minecraftArguments: [...COMMON_OPTIONS, ...options({ userProperties: "user_properties" })].join(" ") };
  }
  const quickPlay = withFeature("is_quick_play_multiplayer", options({ quickPlayMultiplayer: "quickPlayMultiplayer" }));
  const game = [
    ...COMMON_OPTIONS,
    ...options({ versionType: "version_type" }),
    ...(isAtLeast(version, "1.18") ? options({ clientId: "clientid", xuid: "auth_xuid" }) : []),
    withFeature("is_demo_user", "--demo"),
    withFeature("has_custom_resolution", options({ width: "resolution_width", height: "resolution_height" })),
    ...(isAtLeast(version, "1.20") ? [quickPlay] : []),
  ];
  return { arguments: { game, jvm: JVM_ARGUMENTS } };
}

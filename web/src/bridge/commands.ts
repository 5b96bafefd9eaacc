/** The protocol between the pages and the native side: every command and every event, with its types. */
import type { JsonObject } from "@/lib";
import type * as T from "./types";

type Version = { version: string };
type VersionFile = Version & { file: string };
type ModProfileName = Version & { name: string };
type Id = { id: string };
type ForAccount = { accountId: string | null };

interface WindowCommands {
  "plugin:window|minimize"(): void;
  "plugin:window|toggle_maximize"(): void;
  "plugin:window|close"(): void;
  "plugin:window|show"(): void;
  "plugin:window|request_user_attention"(): void;
  "plugin:window|set_progress_bar"(args: { value: T.TaskbarProgress }): void;
  "plugin:window|set_badge_count"(args: { value: number | null }): void;
  "plugin:window|set_zoom"(args: { value: number }): void;
  "plugin:window|internal_toggle_maximize"(): void;
  /** Accepted and ignored: a Linux taskbar has no icon over the launcher's, where the badge count shows. */
  "plugin:window|set_overlay_icon"(args: { value: null }): void;
}

/** What a page may read of its window. Sizes and positions are in physical pixels. */
interface WindowQueries {
  "plugin:window|is_minimized"(): boolean;
  "plugin:window|is_maximized"(): boolean;
  "plugin:window|is_visible"(): boolean;
  "plugin:window|is_focused"(): boolean;
  "plugin:window|is_fullscreen"(): boolean;
  "plugin:window|is_decorated"(): boolean;
  "plugin:window|is_resizable"(): boolean;
  "plugin:window|is_maximizable"(): boolean;
  "plugin:window|is_minimizable"(): boolean;
  "plugin:window|is_closable"(): boolean;
  "plugin:window|is_enabled"(): boolean;
  "plugin:window|is_always_on_top"(): boolean;
  "plugin:window|title"(): string;
  "plugin:window|theme"(): "light" | "dark";
  "plugin:window|scale_factor"(): number;
  "plugin:window|inner_position"(): T.ScreenPoint;
  "plugin:window|outer_position"(): T.ScreenPoint;
  "plugin:window|inner_size"(): T.ScreenSize;
  "plugin:window|outer_size"(): T.ScreenSize;
  "plugin:window|current_monitor"(): T.Monitor | null;
  "plugin:window|primary_monitor"(): T.Monitor | null;
  "plugin:window|available_monitors"(): T.Monitor[];
  "plugin:window|monitor_from_point"(args: T.ScreenPoint): T.Monitor | null;
  "plugin:window|cursor_position"(): T.ScreenPoint | null;
  "plugin:window|get_all_windows"(): string[];
  /** Both fail: only a phone's window has them. */
  "plugin:window|activity_name"(): never;
  "plugin:window|scene_identifier"(): never;
}

interface AppQueries {
  "plugin:app|version"(): string;
  "plugin:app|name"(): string;
  "plugin:app|identifier"(): string;
  /** A release is one bare executable, which no package manager installed. */
  "plugin:app|bundle_type"(): null;
  "plugin:app|supports_multiple_windows"(): boolean;
}

interface ShellCommands {
  app_info(): T.AppInfo;
  clear_cache(): boolean;
  notify_show(args: { title: string; body: string | null; route: string | null }): boolean;
  idle_seconds(): number;
  open_external(args: { url: string }): void;
  take_deep_link(): T.DeepLink | null;
  tray_refresh(): void;
  server_shortcut(args: { name: string; address: string }): string;
  desktop_visible(): boolean;
  launch_shortcut(args: Version | { profile: string }): string;
  desktop_hardware(): T.HardwareInfo;
  cancel_downloads(): void;
  get_open_at_login(): boolean;
  set_open_at_login(args: { enabled: boolean }): boolean;
}

interface SettingsCommands {
  settings_get(): T.Settings;
  settings_set(args: { patch: Partial<T.Settings> }): T.Settings;
  settings_export_file(): string | null;
  settings_import_file(): T.Settings | null;
  settings_pick_game_dir(): string | null;
  settings_pick_java(): T.PickedJava | null;
  open_game_directory(): void;
  launcher_ready(args: { accounts: number }): void;
  take_electron_storage(): JsonObject | null;
  setup_scan(args: Partial<Version>): T.SetupScan;
  setup_import(args: Version & { parts: T.SetupPartId[] }): T.SetupImportResult;
  storage_report(): T.StorageReport;
  storage_clean(): number;
}

interface AccountCommands {
  accounts_list(): T.Account[];
  recovery_code(args: Id): T.RecoveryCode;
  api_request(args: { method: T.HttpMethod; path: string; body: unknown }): T.ApiAnswer;
  accounts_session(args: ForAccount): T.AccountSession;
  accounts_profile(args: ForAccount): JsonObject | null;
  accounts_add_microsoft(): T.Account[];
  accounts_add_offline(args: { username: string; recoveryCode?: string | null }): T.Account[];
  add_with_password(args: { username: string; password: string }): T.Account[];
  set_password(args: Id & { password: string | null }): boolean;
  transfer_guest(args: Id): T.TransferSummary;
  renew_session(): boolean;
  remove_local_account(args: Id): T.Account[];
  upload_skin(args: ForAccount & { variant: T.SkinVariant }): { address: string } | null;
}

interface GameCommands {
  minecraft_versions(): T.MinecraftRelease[];
  minecraft_version_installed(args: Version): boolean;
  install_vanilla(args: Version): T.InstallResult;
  version_disk_size(args: Version): number;
  open_version_folder(args: Version): void;
  remove_version(args: Version & { minecraftVersion: string; withData: boolean }): { removedGameFiles: boolean };
  install_loader(args: Version & { loader: T.Loader }): T.InstallResult;
  loader_profile_installed(args: Version & { loader: T.Loader }): boolean;
  forge_versions(): T.ForgeVersion[];
  install_orvel_client(args: Version & ForAccount): T.InstallResult;
  orvel_client_versions(args: ForAccount): string[];
  orvel_client_versions_saved(): string[] | null;
  orvel_client_installed_versions(): string[];
  launch_game(
    args: Version & ForAccount & { instanceId: string; loader: T.InstanceKind; server: string | null },
  ): T.LaunchResult;
  running_instances(): [pid: number, instanceId: string][];
  kill_game(args: { pid: number }): void;
  ensure_game_stopped(): void;
  playtime_stats(): T.PlayStats;
}

interface ModCommands {
  mods_list(args: Version): T.ModEntry[];
  mods_toggle(args: VersionFile & { enabled: boolean }): T.ModEntry[];
  mods_remove(args: VersionFile): T.ModEntry[];
  mods_folder(args: Version): void;
  mods_add_files(args: Version & { files: T.IncomingFile[] }): T.ModAddResult;
  mods_profiles(args: Version): T.ModProfiles;
  mods_set_profile(args: ModProfileName & { files: string[] }): T.ModProfiles;
  mods_save_profile(args: ModProfileName): T.ModProfiles;
  mods_apply_profile(args: ModProfileName): T.ModEntry[];
  mods_delete_profile(args: ModProfileName): T.ModProfiles;
  mods_browse(args: Version & { query: string; category: string; sort: T.ModSort; offset: number }): T.ModSearchPage;
  mods_install(args: Version & { project: string; icon: string | null }): T.ModInstallResult;
  mods_install_missing(args: Version & { ids: string[] }): T.MissingInstallResult;
  mods_updates(args: Version): T.ModUpdate[];
  mods_identify(args: Version): number;
  mods_dependents(args: VersionFile): T.ModDependent[];
  /** A digest of the names, sizes and times of the mods: it differs whenever the folder has changed. */
  mods_signature(args: Version): string;
  mods_launchers(): T.LauncherInstance[];
  mods_import_launcher(args: Version & { path: string }): T.ModAddResult;
  import_mrpack(args: Version): T.PackImportResult | null;
  export_mrpack(args: Version): string | null;
  bisect_status(): T.BisectStatus | null;
  bisect_start(args: Version): T.BisectStatus;
  bisect_answer(args: { crashed: boolean }): T.BisectStatus | null;
  bisect_stop(args: { disable: boolean }): void;
  browse_resource_packs(args: Version & { query: string; offset: number }): T.ModSearchPage;
  install_resource_pack(args: Version & { project: string }): string;
}

interface ContentCommands {
  packs_list(args: Version): T.ResourcePackEntry[];
  packs_folder(args: Version): void;
  packs_remove(args: VersionFile): T.ResourcePackEntry[];
  packs_add_files(args: Version & { files: T.IncomingFile[] }): T.PacksAddResult;
  worlds_list(args: Version): T.WorldEntry[];
  worlds_folder(args: Version): void;
  worlds_backup(args: Version & { folder: string }): T.WorldBackup[];
  worlds_backups(args: Version): T.WorldBackup[];
  worlds_restore(args: VersionFile): T.WorldRestoreResult;
  worlds_delete_backup(args: VersionFile): T.WorldBackup[];
  layouts_read(args: Version): T.HudLayout | null;
  layouts_backups(args: Version): T.HudBackup[];
  layouts_apply(args: Version & { data: unknown }): boolean;
  layouts_undo(args: Version): T.HudBackup[];
  shaders_status(args: Version): T.ShaderStatus;
  shaders_select(args: Version & { pack: string | null }): T.ShaderStatus;
  shaders_remove(args: Version & { pack: string }): T.ShaderStatus;
  shaders_disable(args: Version): T.ShaderStatus;
  shaders_enable(args: Version): T.ShaderStatus;
  shaders_install(args: Version & { slug: string }): T.ShaderStatus;
  shaders_auto_install(args: Version): void;
  shaders_browse(args: { query: string }): JsonObject[];
  screenshots_list(): T.ScreenshotEntry[];
  screenshots_read(args: Id): string;
  screenshots_show(args: Id): void;
  screenshots_rename(args: Id & { name: string }): T.ScreenshotEntry[];
  screenshots_delete(args: Id): void;
  screenshots_share(args: Id): T.SharedScreenshot;
  /** The path of a small copy for the gallery's tiles. */
  screenshots_thumbnail(args: Id): string;
}

interface SocialCommands {
  /** `events` is the handle of a channel of `RealtimeEvent`s. */
  realtime_start(args: { id: number; events: string }): void;
  realtime_send(args: { payload: T.RealtimeMessage }): void;
  realtime_stop(args: { id: number }): void;
  presence_page(args: { page: string }): void;
  presence_configure(args: { appId: string | null }): void;
  ping_server(args: { address: string }): T.ServerStatus;
  get_social_image(args: Id): T.SocialImage;
  upload_social_image(args: T.SocialImage): string;
}

interface MediaCommands {
  spotify_status(): T.SpotifyStatus;
  spotify_connect(): T.SpotifyStatus;
  spotify_disconnect(): T.SpotifyStatus;
  spotify_control(args: { action: T.SpotifyAction; playing: boolean }): T.SpotifyControlResult;
  spotify_now_playing(): T.NowPlaying | null;
  spotify_system(): { supported: boolean; track: T.NowPlaying | null };
  radio_metadata(args: { source: T.MetadataSource }): T.StationSong;
  radio_game_state(args: { state: object }): void;
  radio_game_bands(args: { bands: number[] | null }): void;
  pick_radio_files(): string[];
  restore_radio_files(): string[];
  radio_file_address(args: { path: string }): string;
}

interface MaintenanceCommands {
  update_state(): T.UpdaterState;
  update_check(): T.UpdaterState;
  update_resume(): T.UpdaterState;
  update_skip(): T.UpdaterState;
  update_install(): boolean;
  update_rollback(args: Version): boolean;
  update_history(): T.Release[];
  diagnostics_run(): T.DiagnosticCheck[];
  diagnostics_export(): string;
  gpu_report(): T.GpuSummary;
  driver_page(args: { vendor: string }): void;
  game_log(): string;
  tail_log(args: Version & { lines?: number }): T.LogTail;
  log_versions(): T.LogVersion[];
  open_game_logs(args: Version): void;
  share_log(args: { text: string }): string;
}

export interface Commands
  extends
    WindowCommands,
    WindowQueries,
    AppQueries,
    ShellCommands,
    SettingsCommands,
    AccountCommands,
    GameCommands,
    ModCommands,
    ContentCommands,
    SocialCommands,
    MediaCommands,
    MaintenanceCommands {}

export type Command = keyof Commands;
export type CommandArgs<C extends Command> = Parameters<Commands[C]>;
export type CommandResult<C extends Command> = ReturnType<Commands[C]>;

/** Each native event with its payload. */
export interface Events {
  "orvel-deep-link": unknown;
  /** A route id. */
  "orvel-desktop-open": string;
  "orvel-window-visible": boolean;
  "orvel-updater-state": T.UpdaterState;
  /** A percentage. */
  "orvel-updater-rollback": number;
  "installer:progress": T.InstallerProgress;
  "game:exit": T.GameExit;
  "setup:progress": T.SetupProgress;
  "radio:game-command": T.RadioGameCommand;
  "window-resized": unknown;
}

import {
  AppWindow,
  EyeOff,
  FolderCog,
  Gauge,
  Gift,
  Globe,
  HardDrive,
  Info,
  Link2,
  MonitorSmartphone,
  Music,
  SlidersHorizontal,
  Stethoscope,
  Wrench,
  type LucideIcon,
} from "lucide-react";
import type { ReactNode } from "react";
import type { Referrals } from "@/service";
import type { Loaded } from "@/state";
import { ConnectionRows } from "./account/ConnectionRows";
import { DeviceRows } from "./account/DeviceRows";
import { InviteRows } from "./account/InviteRows";
import { SpotifyRows } from "./account/SpotifyRows";
import { StreamerRow } from "./account/StreamerRow";
import { WebsiteRows } from "./account/WebsiteRows";
import { DiagnosticRows } from "./maintenance/DiagnosticRows";
import { GameFileRows } from "./maintenance/GameFileRows";
import { StorageRows } from "./maintenance/StorageRows";
import { AboutRows } from "./preferences/AboutRows";
import { AdvancedRows } from "./preferences/AdvancedRows";
import { JavaRows } from "./preferences/JavaRows";
import { PerformanceRows } from "./preferences/PerformanceRows";
import { WindowRows } from "./preferences/WindowRows";
import type { Facts } from "./rows";
import { SETTINGS_CARDS } from "./rowTexts";

export interface Section {
  title: string;
  icon: LucideIcon;
  /** The search shows or hides each top-level element as a whole. */
  rows: ReactNode;
}

/** The cards of the page, in order. */
export function settingsSections(facts: Facts, { data: referrals, reload }: Loaded<Referrals>): Section[] {
  const sections: Section[] = [
    { title: SETTINGS_CARDS.performance.section, icon: Gauge, rows: <PerformanceRows {...facts} /> },
    { title: SETTINGS_CARDS.window.section, icon: AppWindow, rows: <WindowRows {...facts} /> },
    { title: SETTINGS_CARDS.javaAndFiles.section, icon: FolderCog, rows: <JavaRows {...facts} /> },
    { title: SETTINGS_CARDS.spotify.section, icon: Music, rows: <SpotifyRows /> },
    { title: SETTINGS_CARDS.connections.section, icon: Link2, rows: <ConnectionRows settings={facts.settings} /> },
    { title: SETTINGS_CARDS.website.section, icon: Globe, rows: <WebsiteRows /> },
    { title: "Invite friends", icon: Gift, rows: referrals && <InviteRows referrals={referrals} onClaimed={reload} /> },
    { title: SETTINGS_CARDS.streamer.section, icon: EyeOff, rows: <StreamerRow {...facts} /> },
    { title: "Devices", icon: MonitorSmartphone, rows: <DeviceRows /> },
    { title: SETTINGS_CARDS.gameFiles.section, icon: Wrench, rows: <GameFileRows {...facts} /> },
    { title: SETTINGS_CARDS.storage.section, icon: HardDrive, rows: <StorageRows /> },
    { title: SETTINGS_CARDS.diagnostics.section, icon: Stethoscope, rows: <DiagnosticRows /> },
    { title: SETTINGS_CARDS.advanced.section, icon: SlidersHorizontal, rows: <AdvancedRows {...facts} /> },
    { title: SETTINGS_CARDS.about.section, icon: Info, rows: <AboutRows {...facts} /> },
  ];
  return sections.filter(({ rows }) => rows);
}

import type { ComponentType } from "react";
import { BisectBar } from "@/features/bisect";
import { DeepLinkHandler, LaunchProgressPanel } from "@/features/launch";
import { SessionRecapCard } from "@/features/playtime";
import { mountedAfterPaint } from "./afterPaint";
import { DesktopGlue } from "./DesktopGlue";

// Dialogs that open only once a player acts, a game has ended or a request has been answered: their modules stay out
// of the main script, which the page parses before anything is shown.
const CrashDialog = mountedAfterPaint(async () => (await import("@/features/crash/CrashDialog")).CrashDialog);
const StatsDialog = mountedAfterPaint(async () => (await import("@/features/playtime/StatsDialog")).StatsDialog);
const SetupWizard = mountedAfterPaint(async () => (await import("@/features/setup/SetupWizard")).SetupWizard);
const CoinsCheckout = mountedAfterPaint(async () => (await import("@/features/coins/CoinsCheckout")).CoinsCheckout);
const WhatsNewDialog = mountedAfterPaint(
  async () => (await import("@/features/updates/WhatsNewDialog")).WhatsNewDialog,
);
const CommandPalette = mountedAfterPaint(
  async () => (await import("@/features/palette/CommandPalette")).CommandPalette,
);
const ShortcutsSheet = mountedAfterPaint(
  async () => (await import("@/features/palette/ShortcutsSheet")).ShortcutsSheet,
);
const GuidedTour = mountedAfterPaint(async () => (await import("@/features/tour/GuidedTour")).GuidedTour);

/**
 * What stays mounted beside the page while a player is signed in: dialogs, floating panels and background work.
 * Each decides for itself when it shows. Later ones lie on top.
 */
// prettier-ignore
export const OVERLAYS: ComponentType[] = [
  CrashDialog,
  LaunchProgressPanel,
  BisectBar,
  StatsDialog,
  SetupWizard,
  CoinsCheckout,
  DeepLinkHandler,
  DesktopGlue,
  WhatsNewDialog,
  CommandPalette,
  ShortcutsSheet,
  SessionRecapCard,
  GuidedTour,
];

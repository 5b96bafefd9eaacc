import type { ComponentType } from "react";
import { BisectBar } from "@/features/bisect";
import { DeepLinkHandler, LaunchProgressPanel } from "@/features/launch";
import { CommandPalette, ShortcutsSheet } from "@/features/palette";
import { SessionRecapCard } from "@/features/playtime";
import { mountedAfterPaint } from "./afterPaint";
import { DesktopGlue } from "./DesktopGlue";

// Dialogs that open by themselves once something has been read, or from a control that Home's first frame does not
// show: their modules stay out of the main script, which the page parses before anything is shown. The palette and the
// shortcuts sheet stay in it, as their keys work from the first frame.
const CrashDialog = mountedAfterPaint(async () => (await import("@/features/crash/CrashDialog")).CrashDialog);
const StatsDialog = mountedAfterPaint(async () => (await import("@/features/playtime/StatsDialog")).StatsDialog);
const SetupWizard = mountedAfterPaint(async () => (await import("@/features/setup/SetupWizard")).SetupWizard);
const CoinsCheckout = mountedAfterPaint(async () => (await import("@/features/coins/CoinsCheckout")).CoinsCheckout);
const WhatsNewDialog = mountedAfterPaint(
  async () => (await import("@/features/updates/WhatsNewDialog")).WhatsNewDialog,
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

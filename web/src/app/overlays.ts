import type { ComponentType } from "react";
import { CommandPalette, ShortcutsSheet } from "@/features/palette";
import { mountedAfterPaint } from "@/ui";
import { DesktopGlue } from "./DesktopGlue";

// Dialogs and panels that open by themselves once something has been read, or from a control that Home's first frame
// does not show: their modules stay out of the main script, which the page parses before anything is shown. Each reads
// what it shows from the stores, or takes what waits for it (a deep link) once mounted, so nothing is missed meanwhile.
// The palette and the shortcuts sheet stay in it, as their keys work from the first frame.
const CrashDialog = mountedAfterPaint(async () => (await import("@/features/crash/CrashDialog")).CrashDialog);
const StatsDialog = mountedAfterPaint(async () => (await import("@/features/playtime/StatsDialog")).StatsDialog);
const SetupWizard = mountedAfterPaint(async () => (await import("@/features/setup/SetupWizard")).SetupWizard);
const CoinsCheckout = mountedAfterPaint(async () => (await import("@/features/coins/CoinsCheckout")).CoinsCheckout);
const WhatsNewDialog = mountedAfterPaint(
  async () => (await import("@/features/updates/WhatsNewDialog")).WhatsNewDialog,
);
const GuidedTour = mountedAfterPaint(async () => (await import("@/features/tour/GuidedTour")).GuidedTour);
const LaunchProgressPanel = mountedAfterPaint(
  async () => (await import("@/features/launch/LaunchProgressPanel")).LaunchProgressPanel,
);
const BisectBar = mountedAfterPaint(async () => (await import("@/features/bisect/BisectBar")).BisectBar);
const DeepLinkHandler = mountedAfterPaint(
  async () => (await import("@/features/launch/DeepLinkHandler")).DeepLinkHandler,
);
const SessionRecapCard = mountedAfterPaint(
  async () => (await import("@/features/playtime/SessionRecapCard")).SessionRecapCard,
);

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

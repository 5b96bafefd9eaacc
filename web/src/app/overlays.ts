import type { ComponentType } from "react";
import { BisectBar } from "@/features/bisect";
import { CoinsCheckout } from "@/features/coins";
import { CrashDialog } from "@/features/crash";
import { DeepLinkHandler, LaunchProgressPanel } from "@/features/launch";
import { CommandPalette, ShortcutsSheet } from "@/features/palette";
import { SessionRecapCard, StatsDialog } from "@/features/playtime";
import { SetupWizard } from "@/features/setup";
import { GuidedTour } from "@/features/tour";
import { WhatsNewDialog } from "@/features/updates";
import { DesktopGlue } from "./DesktopGlue";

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

import { startTransition } from "react";
import { createRoot } from "react-dom/client";
import { installBridge, invoke, orvel } from "@/bridge";
import { startLanguage } from "@/i18n";
import { logFailure, reloadPage } from "@/lib";
import { loadNumberDataAside } from "@/service";
import { applyAppearance, storedAppearance } from "@/state";
import { AppRoot } from "./AppRoot";
import { startBoot } from "./boot";
import { fetchHomeFaces } from "./fonts";
import { installFixtures } from "./fixtures";
import { startIdleHandling } from "./idle";
import { startRestHandling } from "./resting";
import { moveLegacyPageData, takeOverPageData } from "./pageData";
import { contributeFeaturesToPalette } from "./palette";

async function reportReady() {
  const accounts = await orvel.accounts.list();
  await invoke("launcher_ready", { accounts: accounts.length });
}

/** Everything from the main script's first line to the first frame. */
export async function start() {
  installBridge();
  installFixtures();
  contributeFeaturesToPalette();
  moveLegacyPageData();
  applyAppearance(storedAppearance());
  await startLanguage();
  startIdleHandling();
  startRestHandling();
  // The stores have read the page data already, so what was taken over needs a fresh page.
  if (await takeOverPageData()) return reloadPage();

  loadNumberDataAside();
  startBoot();
  fetchHomeFaces();
  // As a transition, the first render yields to the page's other tasks every few milliseconds, so that the boot's
  // answers are taken as they come instead of waiting until the loading screen has been rendered whole.
  const root = createRoot(document.getElementById("root")!);
  startTransition(() => root.render(<AppRoot />));
  requestAnimationFrame(() => void reportReady().catch(logFailure("Could not report that the launcher is ready:")));
}

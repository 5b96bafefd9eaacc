import { createRoot } from "react-dom/client";
import { installBridge, invoke, orvel } from "@/bridge";
import { startLanguage } from "@/i18n";
import { logFailure, reloadPage } from "@/lib";
import { applyAppearance, storedAppearance } from "@/state";
import { AppRoot } from "./AppRoot";
import { firstBootWithin, startBoot } from "./boot";
import { fetchHomeFaces } from "./fonts";
import { installFixtures } from "./fixtures";
import { startIdleHandling } from "./idle";
import { startRestHandling } from "./resting";
import { moveLegacyPageData, takeOverPageData } from "./pageData";

/** Past this, the root renders its loading screen, whose window buttons work, and shows the boot's screen later. */
const FIRST_SCREEN_PATIENCE_MS = 400;

async function reportReady() {
  const accounts = await orvel.accounts.list();
  await invoke("launcher_ready", { accounts: accounts.length });
}

/** Everything from the main script's first line to the first frame. */
export async function start() {
  installBridge();
  installFixtures();
  moveLegacyPageData();
  applyAppearance(storedAppearance());
  await startLanguage();
  startIdleHandling();
  startRestHandling();
  // The stores have read the page data already, so what was taken over needs a fresh page.
  if (await takeOverPageData()) return reloadPage();

  startBoot();
  fetchHomeFaces();
  // The page holds a still copy of the loading screen. Rendering the root's own copy of it would only keep the boot's
  // answers waiting behind its style, layout and paint, so the first render waits a moment for the screen they choose.
  const firstBoot = await firstBootWithin(FIRST_SCREEN_PATIENCE_MS);
  createRoot(document.getElementById("root")!).render(<AppRoot firstBoot={firstBoot} />);
  requestAnimationFrame(() => void reportReady().catch(logFailure("Could not report that the launcher is ready:")));
}

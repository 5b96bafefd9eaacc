import { expect, test } from "vitest";
import { startDiscord } from "../../sandbox/desktop/discord";
import { GUEST_NAME, startLauncher, waitFor } from "../support";
import { installGame, launchGame } from "../support/game";

const APP_ID = "123456789012345678";
const GAME = { version: "1.20.1", loader: "orvel" };
const CYCLE_MS = 10_000;

test("Discord follows the player from the launcher into a game and back", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  await installGame(launcher, GAME);
  const discord = await startDiscord(launcher);
  /** The time is moved only now and then, so that it rarely runs out for an exchange in progress. */
  const shown = async (details: string) => {
    const skipping = setInterval(() => launcher.send({ advance: CYCLE_MS }), 500);
    const isShown = () => discord.activity?.details === details && discord.activity;
    return waitFor(`Discord to show "${details}"`, isShown).finally(() => clearInterval(skipping));
  };

  await launcher.call("presence_page", { page: "Browsing the store" });
  await launcher.call("presence_configure", { appId: APP_ID });
  expect(await shown("In the launcher")).toMatchObject({ state: "Browsing the store" });
  expect(discord.appId).toBe(APP_ID);

  const game = await launchGame(launcher, GAME);
  expect(await shown("In the main menu")).toMatchObject({ assets: { small_text: GUEST_NAME } });
  const report = { screen: "multiplayer", server: "mc.hypixel.net", mode: "Bed Wars", party: 3 };
  await game.order(`print [OrvelPresence] ${JSON.stringify(report)}`);
  expect(await shown("Bed Wars on Hypixel")).toMatchObject({ state: "In a party", party: { size: [3, 8] } });

  await game.order("exit 0");
  await game.exited();
  await shown("In the launcher");
});

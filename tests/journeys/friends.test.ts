import { expect, test } from "vitest";
import { drawScenery } from "../../sandbox/make/scenery";
import { bots, socialOverview } from "../../sandbox/maker";
import { isConnected } from "../../sandbox/maker/realtime";
import { requestFriend } from "../../sandbox/maker/social/friendships";
import { sendMessage } from "../../sandbox/maker/social/messages";
import { player } from "../../sandbox/maker/social/people";
import { addUser } from "../../sandbox/maker/users";
import { startWindow, waitFor } from "../support";
import { startDunst } from "./support/dunst";

const button = (name: string) => ({ role: "button", name });
const field = (name: string) => ({ role: "textbox", name });
const tab = (text: string) => ({ role: "tab", text, within: ".fr-side" });
const inChat = (text: string) => ({ text, within: ".chat-thread" });

async function openFriends() {
  const app = await startWindow();
  app.sandbox.state(bots).pauseMs = 50;
  const { name } = await app.signInAsGuest();
  await app.click("View friends list");
  await app.find("Pick a friend to chat");
  return { app, self: player(app.sandbox, name) };
}

/** Runs inside the page. */
function pastePicture(base64: string) {
  const clipboardData = new DataTransfer();
  const bytes = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
  clipboardData.items.add(new File([bytes], "base.png", { type: "image/png" }));
  document.activeElement?.dispatchEvent(new ClipboardEvent("paste", { clipboardData, bubbles: true }));
}

test("a player accepts a request and chats: receipts, a retry, an image, and markup as text", async () => {
  const { app, self } = await openFriends();
  await app.click(tab("Requests"));
  await app.click(button("Accept"));
  await app.find("Nothing pending.");
  await app.click(tab("Friends"));
  await app.click(button("EnderElla"));
  await app.find("Say hi to EnderElla.");

  app.sandbox.script("POST /api/v1/social/messages/:uuid", { status: 503, times: 1 });
  await app.type(field("Message EnderElla"), "hi");
  await app.press("Enter");
  // Slow enough to see each receipt come in.
  app.sandbox.state(bots).pauseMs = 1500;
  await app.click("Not sent · Retry");
  await app.find(inChat("Delivered"));
  await app.find(inChat("Seen"));
  app.sandbox.state(bots).pauseMs = 50;
  await app.find(inChat("What are you playing tonight?"));

  await app.click(field("Message EnderElla"));
  await app.execute(pastePicture, Buffer.from(drawScenery("base").png()).toString("base64"));
  await app.find("base.png");
  await app.press("Enter");
  await app.find(inChat("great shot"));
  await app.find({ css: ".chat-bubble.mine img" });
  await app.type(field("Message EnderElla"), "a picture please");
  await app.press("Enter");
  await app.find({ css: ".chat-bubble:not(.mine) img" });

  const markup = sendMessage(app.sandbox, player(app.sandbox, "EnderElla"), self, { body: "<b>bold</b>" });
  await app.find(inChat("<b>bold</b>"));
  await expect.poll(() => [markup.delivered, markup.read], { timeout: 20_000 }).toEqual([true, true]);
});

test("a player makes a party and a clan", async () => {
  const { app } = await openFriends();
  await app.click(tab("Party"));
  await app.click(button("Invite to party"));
  await app.find(inChat("joined the party."));
  await app.type(field("Message your party"), "go");
  await app.press("Enter");
  await app.find(inChat("What are you playing tonight?"));
  await app.click(button("Leave"));
  await app.find("Party up");

  await app.click(tab("Clan"));
  await app.type(field("Clan name"), "Owls");
  await app.type(field("TAG"), "ow-l");
  await app.press("Enter");
  await app.type(field("Minecraft name"), "EnderElla");
  await app.press("Enter");
  await app.find("EnderElla joined [OWL]");
  await app.click(button("Make officer"));
  await app.find(button("Make member"));
});

test("markup in a name and a message stays text, in the page, its toasts and the desktop's notifications", async () => {
  const app = await startWindow({ prepare: ({ sandbox }) => void (sandbox.state(socialOverview).welcomes = false) });
  const { name } = await app.signInAsGuest();
  const dunstctl = await startDunst(app);
  const [self, eve] = [player(app.sandbox, name), addUser(app.sandbox, "<b>Eve</b>")];
  await waitFor("the live connection", () => isConnected(app.sandbox, self.uuid));
  requestFriend(app.sandbox, eve, self);
  await app.find({ text: "<b>Eve</b> wants to be friends.", within: ".toasts" });
  await app.click("View friends list");
  await app.click(tab("Requests"));
  await app.find({ text: "<b>Eve</b>", within: ".fr-side" });
  await app.click(button("Accept"));
  await app.click(tab("Friends"));
  await app.find(button("<b>Eve</b>"));
  await app.click(button("Home"));

  await app.call("plugin:window|minimize");
  await waitFor("the window to lose focus", () => app.execute(() => !document.hasFocus()));
  sendMessage(app.sandbox, eve, self, { body: "<i>psst</i> & co" });
  await app.find({ text: "<i>psst</i> & co", within: ".toasts" });
  await waitFor("the notification", async () => (await dunstctl("count", "displayed")) === "1");
  await dunstctl("close-all");
  const [shown] = JSON.parse(await dunstctl("history")).data[0];
  expect([shown.summary.data, shown.body.data]).toEqual(["<b>Eve</b>", "&lt;i&gt;psst&lt;/i&gt; &amp; co"]);
  expect(shown.message.data).toContain("&lt;b&gt;Eve&lt;/b&gt;");
});

import { expect, test } from "vitest";
import { isConnected, pushTo } from "../../sandbox/maker/realtime";
import { befriend } from "../../sandbox/maker/social/friendships";
import { player } from "../../sandbox/maker/social/people";
import { addUser } from "../../sandbox/maker/users";
import { startWindow, waitFor } from "../support";

const SNAGS = ["This page hit a snag", "This part couldn't be shown"];

test("messages of the wrong shape from the realtime service leave Home and the Friends page working", async () => {
  const app = await startWindow();
  const { name } = await app.signInAsGuest();
  const [self, ada] = [player(app.sandbox, name), addUser(app.sandbox, "Ada")];
  await waitFor("the live connection", () => isConnected(app.sandbox, self.uuid));
  befriend(app.sandbox, self, ada);
  pushTo(app.sandbox, self.uuid, { type: "friendsChanged" });
  await app.find({ text: "Ada", within: ".fr-panel" });

  const from = { uuid: ada.uuid, username: ada.username };
  for (const message of [
    { type: "party", party: { id: "p", leader: ada.uuid, members: "everyone", invites: [] } },
    { type: "serverInvite", invite: { id: "i", server: "play.example", expiresAt: "" } },
    { type: "partyInvite", partyId: "p" },
    { type: "friendPresence", uuid: ada.uuid, status: { online: true } },
    { type: "friendPresence", uuid: ada.uuid, status: {} },
    { type: "friendPresence", uuid: ada.uuid, status: "IN_GAME", server: {} },
    { type: "friendRequest", from: null },
    { type: "dm", message: { id: "m", from: ada.uuid, to: self.uuid, body: { text: "hi" } } },
  ]) {
    pushTo(app.sandbox, self.uuid, message);
  }
  // Behind them, one of the right shape about another friend, which shows that the page got past the others.
  const blaze = player(app.sandbox, "BlazeRunner");
  pushTo(app.sandbox, self.uuid, { type: "friendPresence", uuid: blaze.uuid, status: "IN_GAME", server: "mc.example" });
  await app.find({ text: "mc.example", within: ".fr-panel" });
  await app.find("Launch game");
  for (const snag of SNAGS) expect(await app.has(snag)).toBe(false);
  pushTo(app.sandbox, self.uuid, { type: "friendPresence", uuid: ada.uuid, status: "IN_GAME", server: "ada.example" });
  await app.find({ text: "ada.example", within: ".fr-panel" });
  await app.screenshot("build/journeys/wrong-shaped-home.png");

  await app.click("View friends list");
  await app.click({ role: "button", name: "Ada" });
  await app.find("Say hi to Ada.");
  await app.click({ role: "tab", text: "Party", within: ".fr-side" });
  await app.click({ role: "button", name: "Invite to party" });
  await app.find({ text: "Leave", within: ".fr-main" });
  pushTo(app.sandbox, self.uuid, { type: "partyInvite", partyId: "q", from: { username: 7 } });
  pushTo(app.sandbox, self.uuid, { type: "partyChat", message: { from, body: { html: "<b>x</b>" } } });
  pushTo(app.sandbox, self.uuid, { type: "partyChat", message: { from, body: "still here" } });
  await app.find({ text: "still here", within: ".chat-thread" });
  for (const snag of SNAGS) expect(await app.has(snag)).toBe(false);
  await app.screenshot("build/journeys/wrong-shaped-friends.png");
});

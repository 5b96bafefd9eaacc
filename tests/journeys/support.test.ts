import { expect, test } from "vitest";
import { progress } from "../../sandbox/maker/progress";
import { support } from "../../sandbox/maker/support";
import { userNamed } from "../../sandbox/maker/users";
import { GUEST_NAME, startWindow } from "../support";

const button = (name: string) => ({ role: "button", name });

test("a ticket is opened, answered by the team and rated; the day's reward is claimed", async () => {
  const app = await startWindow();
  app.sandbox.state(support).replyMs = 300;
  await app.signInAsGuest();

  await app.click(button("Help & support"));
  await app.find("No tickets yet");
  await app.click(button("New ticket"));
  await app.click(button("Talk to a person"));
  await app.type({ role: "textbox", name: "Subject" }, "My <b>cape</b> is gone");
  await app.type({ css: "textarea[placeholder^='What were you doing']" }, "It vanished after <i>the update</i>.");
  await app.click(button("Send"));
  // The team's answer arrives over the live connection, while the ticket is open.
  await app.find("Could you tell me which version you were on, and whether it happens every time?");
  await app.find("Waiting for you");
  await app.find("It vanished after <i>the update</i>.");

  await app.type({ css: ".sp-reply textarea" }, "1.8.9, every time I join a server");
  await app.press("Control+Enter");
  await app.find("marked this as resolved");
  await app.click(button("5 of 5"));
  await app.find("Excellent");
  await app.click(button("Send rating"));
  await app.find("You rated this 5/5. Thanks for telling us.");
  const [ticket] = app.sandbox.state(support).tickets;
  expect(ticket).toMatchObject({ subject: "My <b>cape</b> is gone", status: "RESOLVED", rating: 5 });

  await app.click(button("Home"));
  await app.click(button("Claim 100 coins"));
  await app.find("Day 3: +100 coins");
  await app.find({ text: "Next in", within: ".cm-daily" });
  await app.find("2,600");
  const user = userNamed(app.sandbox, GUEST_NAME)!;
  expect(app.sandbox.state(progress).standings.get(user.uuid)?.streak).toBe(3);
});

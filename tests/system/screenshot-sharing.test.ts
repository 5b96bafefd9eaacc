import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import type { Script } from "../../sandbox";
import { screenshot } from "../../sandbox/make/content";
import { users } from "../../sandbox/maker";
import { startWithProfile } from "../support/mods";

const UPLOAD = "POST /api/v1/screenshots";
const MAX_BYTES = 12 << 20;
const picture = screenshot("dawn");
const shot = { id: "1.20.1/screenshots/dawn.png" };

async function startWithScreenshot() {
  const profile = await startWithProfile();
  profile.put("screenshots/dawn.png", picture);
  return profile;
}

test("the upload carries the file and the token only, even after the chosen account was removed", async () => {
  const { launcher, sandbox, call, failure, put } = await startWithScreenshot();
  expect(await failure("screenshots_share", shot)).toBe("Sign in before sharing a screenshot.");
  await launcher.signInAsGuest();
  await call("settings_set", { patch: { tauriAccountId: "removed" } });

  const { image } = await call<{ image: string }>("screenshots_share", shot);
  expect(picture.equals(Buffer.from(await (await fetch(image)).arrayBuffer()))).toBe(true);
  const { headers } = await sandbox.waitForRequest(UPLOAD);
  expect(headers["content-type"]).toBe("image/png");
  expect(Object.keys(headers).filter((name) => /^x-|user-agent/.test(name))).toEqual([]);

  put("screenshots/dawn.png", Buffer.concat([picture], MAX_BYTES));
  await call("screenshots_share", shot);
  put("screenshots/dawn.png", Buffer.concat([picture], MAX_BYTES + 1));
  expect(await failure("screenshots_share", shot)).toBe("That screenshot is too big to share (12 MB max).");
});

test("a refused token is renewed, and only once", async () => {
  const { launcher, sandbox, call, failure } = await startWithScreenshot();
  await launcher.signInAsGuest();
  sandbox.state(users).sessions.clear();
  await call("screenshots_share", shot);
  expect(sandbox.requests(UPLOAD).map(({ body }) => body.equals(picture))).toEqual([true, true]);

  sandbox.script(UPLOAD, { status: 401, body: { message: "Expired" } });
  expect(await failure("screenshots_share", shot)).toBe("Expired");
  expect(sandbox.requests(UPLOAD)).toHaveLength(4);
});

test("answers that describe no screenshot are errors", async () => {
  const { launcher, sandbox, failure } = await startWithScreenshot();
  await launcher.signInAsGuest();
  const cases: [Script, string][] = [
    [{ status: 500, body: "<html>" }, "Orvel returned an invalid screenshot response: "],
    [{ status: 307, body: {}, headers: { location: "/api/v1/screenshots" } }, "Screenshot upload failed (HTTP 307)."],
    [{ body: { screenshot: { id: "a", page: "", image: "c" } } }, "Orvel's screenshot response was incomplete."],
  ];
  for (const [answer, sentence] of cases) {
    sandbox.script(UPLOAD, { ...answer, times: 1 });
    expect(await failure("screenshots_share", shot)).toContain(sentence);
  }
});

test("a shared link outlasts a sudden end just after the share, and follows its picture", async () => {
  const { launcher, call, put } = await startWithScreenshot();
  await launcher.signInAsGuest();
  const { page } = await call<{ page: string }>("screenshots_share", shot);
  await launcher.restart({ kill: true });
  expect(await call("screenshots_list")).toMatchObject([{ ...shot, shared: page }]);

  const dusk = { id: "1.20.1/screenshots/dusk.png" };
  expect(await call("screenshots_rename", { ...shot, name: "dusk" })).toMatchObject([{ ...dusk, shared: page }]);
  await call("screenshots_delete", dusk);
  // Another picture that takes the name is not the one that was shared.
  put("screenshots/dusk.png", picture);
  expect(await call("screenshots_list")).toEqual([expect.not.objectContaining({ shared: page })]);
});

test("a damaged kept-links file is set aside, and the share is kept in a new one", async () => {
  const { launcher, call } = await startWithScreenshot();
  await launcher.signInAsGuest();
  const kept = join(launcher.home.appDataDir, "shared-screenshots.json");
  writeFileSync(kept, "{damaged");
  const { page } = await call<{ page: string }>("screenshots_share", shot);
  expect(await call("screenshots_list")).toEqual([expect.objectContaining({ shared: page })]);
  const [notice] = launcher.desktop("notify");
  const aside = String(notice?.body).match(/kept as (.*shared-screenshots\.damaged-[-0-9]+\.json)$/)?.[1] ?? "";
  expect(readFileSync(aside, "utf8")).toBe("{damaged");
  expect(launcher.desktop("notify")).toHaveLength(1);
});

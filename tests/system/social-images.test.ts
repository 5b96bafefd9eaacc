import { expect, test } from "vitest";
import type { Script } from "../../sandbox";
import { outsizedPng } from "../../sandbox/make/outsized-png";
import { Picture } from "../../sandbox/make/picture";
import { users } from "../../sandbox/maker/users";
import { startLauncher } from "../support";

const ATTACHMENTS = "/api/v1/social/attachments";
const LIMIT = 6 * 1024 * 1024;
const GIF = { mime: "image/gif", data: btoa("GIF89a") };

test("the largest image makes the round trip, and an expired token is renewed", async () => {
  const launcher = await startLauncher();
  const { sandbox } = launcher;
  expect(await launcher.failure("upload_social_image", GIF)).toBe("Sign in before using Orvel social features.");
  await launcher.signInAsGuest();
  sandbox.state(users).sessions.clear();
  const picture = new Picture(2, 2, "#40a060").png();
  const data = Buffer.concat([picture, Buffer.alloc(LIMIT - picture.length)]).toString("base64");
  const id = await launcher.call("upload_social_image", { mime: "image/png", data });
  const image = await launcher.call<typeof GIF>("get_social_image", { id });
  expect([image.mime, image.data === data]).toEqual(["image/png", true]);
  expect(sandbox.requests(`POST ${ATTACHMENTS}`)).toHaveLength(2);
  expect(sandbox.requests(ATTACHMENTS)[0]?.headers["x-orvel-client"]).toBeUndefined();
});

test("a fetch refuses what is no usable image", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  const typed = (type: string, body: Uint8Array = Buffer.from("bytes")) => ({
    body,
    headers: { "content-type": type },
  });
  const cases: [Script, string][] = [
    [{ status: 401 }, "Orvel refused the attachment (HTTP 401)."],
    [{ status: 302, headers: { location: "/api/v1/health" } }, "Orvel refused the attachment (HTTP 302)."],
    [{ drop: true }, "Could not reach Orvel attachments."],
    [typed("image/svg+xml"), "Unsupported attachment type."],
    [typed("image/png ; a=b"), "Unsupported attachment type."],
    [typed("image/png;a=b", Buffer.alloc(LIMIT + 1)), "The attachment exceeds 6 MB."],
    [{ ...typed("image/png"), cutAfter: 2 }, "Could not read the attachment."],
    [typed("image/png"), "The attachment is not a picture that can be shown."],
    [typed("image/png", outsizedPng(20_000, 20_000)), "The attachment is not a picture that can be shown."],
  ];
  for (const [script, sentence] of cases) {
    launcher.sandbox.script(`${ATTACHMENTS}/a`, script);
    expect(await launcher.failure("get_social_image", { id: "a" })).toBe(sentence);
  }
  expect(await launcher.failure("get_social_image", { id: "../auth/me" })).toBe("Invalid attachment ID.");
});

test("an upload checks the image and the answer", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  const failure = (change: object = {}) => launcher.failure("upload_social_image", { ...GIF, ...change });
  for (const change of [{ mime: "image/jpg" }, { data: "" }, { data: Buffer.alloc(LIMIT + 1).toString("base64") }]) {
    expect(await failure(change)).toBe("Choose a supported image under 6 MB.");
  }
  for (const data of ["YWI", ["R0lG", "OD=="], ["R0lG", "ODlh"].concat("*")]) {
    expect(await failure({ data })).toBe("Invalid image data.");
  }
  launcher.sandbox.script(ATTACHMENTS, { body: { attachment: { id: "pieces" } } });
  expect(await launcher.call("upload_social_image", { ...GIF, data: ["R0lG", "ODlh"] })).toBe("pieces");
  expect(launcher.sandbox.requests(`POST ${ATTACHMENTS}`).at(-1)?.text()).toBe("GIF89a");
  launcher.sandbox.script(ATTACHMENTS, { body: { id: "a" } });
  expect(await failure()).toBe("Orvel returned an invalid attachment.");
  launcher.sandbox.script(ATTACHMENTS, { body: { attachment: { id: "a.b" } } });
  expect(await failure()).toBe("Orvel returned an invalid attachment ID.");
});

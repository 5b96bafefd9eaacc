import { createHash } from "node:crypto";
import { expect, test } from "vitest";
import { Picture } from "../../sandbox/make/picture";
import { drawSkin } from "../../sandbox/make/skin";
import { putFile, startLauncher, type Launcher } from "../support";
import { signInWithMicrosoft } from "../support/microsoft";

const GUEST_SKIN = "PUT /api/v1/me/skin";
const skin = Buffer.from(drawSkin("test").png());

function upload(launcher: Launcher, file: Uint8Array, variant = "slim") {
  launcher.answerDialog(putFile(launcher.home.path("skin.png"), file));
  return launcher.call("upload_skin", { variant });
}

test("a guest's skin goes to the maker's service as it is", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  expect(await launcher.call("upload_skin", { variant: "classic" })).toBeNull();
  const shown = `asset://localhost/checked/${createHash("sha256").update(skin).digest("hex")}`;
  expect(await upload(launcher, skin)).toEqual({ address: shown });
  const sent = await launcher.sandbox.waitForRequest(GUEST_SKIN);
  expect([sent.query.get("slim"), sent.headers["content-type"], sent.body]).toEqual(["1", "image/png", skin]);

  launcher.sandbox.script(GUEST_SKIN, { status: 401 });
  await expect(upload(launcher, new Picture(64, 32).png())).rejects.toThrow("The skin upload was rejected (HTTP 401).");
});

test("a Microsoft account's skin goes to the Minecraft services as a form", async () => {
  const launcher = await startLauncher();
  await signInWithMicrosoft(launcher);
  await upload(launcher, skin, "classic");
  const sent = await launcher.sandbox.waitForRequest("https://api.minecraftservices.com/minecraft/profile/skins");
  const [, boundary] = /^multipart\/form-data; boundary=([\w-]{32})$/.exec(sent.headers["content-type"] ?? "") ?? [];
  const part = `--${boundary}\r\nContent-Disposition: form-data; name=`;
  expect(sent.body.toString("latin1")).toBe(
    `${part}"variant"\r\n\r\nclassic\r\n${part}"file"; filename="skin.png"\r\nContent-Type: image/png\r\n\r\n` +
      `${skin.toString("latin1")}\r\n--${boundary}--\r\n`,
  );
});

test("a file that is no skin is not sent", async () => {
  const launcher = await startLauncher();
  await launcher.signInAsGuest();
  const cases: [Uint8Array, string][] = [
    [Buffer.alloc(2 ** 20 + 1), "The skin PNG exceeds 1 MB."],
    [Buffer.alloc(2 ** 20), "Choose a valid PNG image."],
    [new Picture(64, 48).png(), "Skins must be a 64×64 or 64×32 PNG image."],
    [skin.subarray(0, 100), "The PNG image is damaged."],
  ];
  for (const [file, sentence] of cases) await expect(upload(launcher, file)).rejects.toThrow(sentence);
  expect(await launcher.failure("upload_skin", { variant: "Slim" })).toBe("Choose a classic or slim skin.");
  expect(launcher.sandbox.requests(GUEST_SKIN)).toEqual([]);
});

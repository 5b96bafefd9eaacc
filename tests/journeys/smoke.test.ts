import { expect, test } from "vitest";
import { Picture } from "../../sandbox/make/picture";
import { readFileSync } from "node:fs";
import { startWindow } from "../support";

test("the window opens, reaches the core and the sandbox, and remembers across a restart", async () => {
  const app = await startWindow();
  await app.call("settings_set", { patch: { memoryMb: 3072 } });
  await expect(app.call("settings_set", { patch: 1 })).rejects.toThrow("Settings updates must be a JSON object.");

  const pictureWidth = async (src: string) => {
    const image = Object.assign(new Image(), { src });
    await image.decode().catch(String);
    return image.naturalWidth;
  };
  // A picture from outside loads only through the launcher, which fetches it and checks it first.
  const head = "https://api.orvel.example/api/v1/players/1/head.png?size=48";
  expect(await app.execute(pictureWidth, `asset://localhost/outside/${encodeURIComponent(head)}`)).toBe(48);
  expect(await app.execute(pictureWidth, head)).toBe(0);

  await app.resize(1024, 640);
  const screenshot = Picture.decode(readFileSync(await app.screenshot(app.home.path("window.png"))));
  expect(screenshot).toMatchObject({ width: 1024, height: 640 });

  await app.restart();
  expect(await app.call("settings_get")).toMatchObject({ memoryMb: 3072 });
});

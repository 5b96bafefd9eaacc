import { expect, test } from "vitest";
import { orvel } from "..";
import { fakeHost } from "../testing";
import { normalizeProfile } from "./profiles";

const valid = { name: "PvP", version: "1.8.9" };

test.each([
  [
    { memoryMb: 100, width: 639.6, height: "99999" },
    { memoryMb: 1024, width: 640, height: 4320 },
  ],
  [{ memoryMb: "", width: null, jvmArgs: "  " }, {}],
  [{ name: ` ${"a".repeat(31)}😀😀` }, { name: `${"a".repeat(31)}😀` }],
  [{ jvmArgs: " -a".repeat(40) }, { jvmArgs: " -a".repeat(40).trim() }],
])("%j is normalised", (input, expected) => {
  expect(normalizeProfile({ ...valid, ...input })).toEqual({ ...valid, id: expect.any(String), ...expected });
});

test.each([
  [{ name: "  " }, "Give the profile a name."],
  [{ version: "1..8" }, "Choose a valid Minecraft version."],
  [{ version: "a/b" }, "Choose a valid Minecraft version."],
  [{ width: "wide" }, "Profile numbers must be valid."],
  [{ jvmArgs: " -a".repeat(41) }, "Too many or overly long Java arguments."],
])("%j is refused", (input, message) => {
  expect(() => normalizeProfile({ ...valid, ...input })).toThrow(message);
});

test("a full list can be edited but not added to", async () => {
  const host = fakeHost();
  host.settings.launchProfiles = Array.from({ length: 19 }, (_, id) => ({
    ...valid,
    id: `${id}`,
    name: "n".repeat(30),
  }));
  expect((await orvel.profiles.duplicate("0")).saved.name).toBe(`${"n".repeat(30)} c`);

  await expect(orvel.profiles.duplicate("0")).rejects.toThrow("up to 20");
  await expect(orvel.profiles.save({ ...valid, id: "unknown" })).rejects.toThrow("up to 20");
  await orvel.profiles.save({ ...valid, id: "3" });
  expect(host.settings.launchProfiles).toHaveLength(20);
  expect(host.settings.launchProfiles[3]).toEqual({ ...valid, id: "3" });
});

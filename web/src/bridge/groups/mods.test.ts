import { beforeEach, expect, test, vi } from "vitest";
import { MIB, MINUTE, offerDownload, pickFiles, readBase64 } from "@/lib";
import { orvel } from "..";
import { fakeHost, type FakeHost } from "../testing";

vi.mock("@/lib/files", async (original) => ({
  ...(await original<object>()),
  pickFiles: vi.fn(),
  offerDownload: vi.fn(),
}));

let host: FakeHost;
beforeEach(() => {
  host = fakeHost({
    mods_add_files: {},
    mods_profiles: { "PvP/2?": ["map.jar", "own.jar", "lost.jar"] },
    mods_list: [
      { file: "map.jar", id: "map", project: "AbC123" },
      { file: "own.jar.DISABLED", id: "own", project: null },
    ],
  });
});

function readShareFile(content: unknown) {
  const text = JSON.stringify(content);
  vi.mocked(pickFiles).mockResolvedValue([{ size: text.length, text: async () => text } as File]);
  return orvel.mods.readPack("1.8.9");
}

const shareFile = (mods: unknown[]) => ({ format: 1, name: "Pack", mods });
const sharedProjects = (count: number) => Array.from({ length: count }, (_, n) => ({ file: "", project: `p${n}` }));

test("at most 50 dropped files are sent, an oversized one without its content", async () => {
  const huge = Object.defineProperty(new File(["x"], "huge.jar"), "size", { value: 65 * MIB });
  await orvel.mods.addDropped("1.8.9", [huge, ...Array.from({ length: 59 }, () => new File(["jar"], "a.jar"))]);
  const files = host.callsTo("mods_add_files")[0]?.files;
  expect(files).toHaveLength(50);
  expect(files?.slice(0, 2)).toEqual([
    { name: "huge.jar", size: 65 * MIB, dataBase64: "" },
    { name: "a.jar", size: 3, dataBase64: "amFy" },
  ]);
});

test("large files go one to a call, and the answer gathers the names of every call", async () => {
  const sized = (name: string, size: number) => Object.defineProperty(new File(["jar"], name), "size", { value: size });
  host.answer({
    mods_add_files: ({ files }) => ({
      added: files.map((file) => file.name),
      rejected: ["x", "y"],
      blocked: ["x"],
      doubtful: ["y"],
      misnamed: [],
      mods: [],
    }),
  });
  const files = [sized("a.jar", 20 * MIB), sized("b.jar", 10 * MIB), sized("c.jar", 40 * MIB), sized("d.jar", 1)];
  const result = await orvel.mods.addDropped("1.8.9", files);
  const calls = host.callsTo("mods_add_files").map((call) => call.files.map((file) => file.name));
  expect(calls).toEqual([["a.jar", "b.jar"], ["c.jar"], ["d.jar"]]);
  const [blocked, doubtful] = [
    ["x", "x", "x"],
    ["y", "y", "y"],
  ];
  const rejected = ["x", "y", "x", "y", "x", "y"];
  const answer = { added: ["a.jar", "b.jar", "c.jar", "d.jar"], rejected, blocked, doubtful, misnamed: [], mods: [] };
  expect(result).toEqual(answer);
});

test("an exported modpack reads back as projects, present files and missing ones", async () => {
  expect(await orvel.mods.exportProfile("1.8.9", "PvP/2?")).toBe("PvP2.orvelpack");
  const reader = new FileReader();
  reader.readAsText(vi.mocked(offerDownload).mock.lastCall![1]);
  await new Promise((resolve) => (reader.onload = resolve));
  expect(await readShareFile(JSON.parse(String(reader.result)))).toEqual({
    name: "PvP/2?",
    fromVersion: "1.8.9",
    projects: ["AbC123"],
    localPresent: ["own.jar"],
    missing: ["lost.jar"],
  });
});

test("a share file gives at most 40 distinct, well-formed projects", async () => {
  const pack = await readShareFile(
    shareFile([{ file: "a", project: "../x" }, ...sharedProjects(1), ...sharedProjects(45)]),
  );
  expect(pack).toMatchObject({ projects: sharedProjects(40).map(({ project }) => project), missing: [] });
});

test.each([
  ["another format", { ...shareFile([]), format: 2 }, "isn't an Orvel modpack"],
  ["a numeric project", shareFile([{ file: "a", project: 7 }]), "isn't an Orvel modpack"],
  ["501 mods", shareFile(sharedProjects(501)), "isn't an Orvel modpack"],
  ["too many bytes", shareFile([{ file: "a".repeat(MIB / 4) }]), "too big"],
])("a share file with %s is refused", async (_, content, message) => {
  await expect(readShareFile(content)).rejects.toThrow(message);
});

test("malformed official modpacks are left out", async () => {
  const pack = { id: "a", name: "A", description: "", accent: "red", mods: ["sodium"] };
  host.serve("GET /api/v1/mods/packs", { packs: [pack, { ...pack, mods: [1] }, { ...pack, name: 2 }, null] });
  expect(await orvel.mods.packs()).toEqual([pack]);
});

test("the policy is kept for five minutes, and checked when it is read again", async () => {
  const now = vi.spyOn(Date, "now").mockReturnValue(0);
  host.serve("GET /api/v1/mods/policy", { blocked: ["xray"] });
  await orvel.mods.policy();
  host.serve("GET /api/v1/mods/policy", { blocked: "xray" });
  expect(await orvel.mods.policy()).toEqual({ blocked: ["xray"], approved: [] });
  now.mockReturnValue(5 * MINUTE);
  await expect(orvel.mods.policy()).rejects.toThrow("The mod policy response was invalid.");
});

test("a large file's content goes in pieces of whole base64, and a small one's as one text", async () => {
  const content = new Uint8Array(7 * MIB + 5).map((_, index) => index % 251);
  await orvel.mods.addDropped("1.8.9", [new File([content], "large.jar"), new File(["jar"], "small.jar")]);
  const [large, small] = host.callsTo("mods_add_files")[0]?.files ?? [];
  const pieces = large?.dataBase64 ?? "";
  expect(Array.isArray(pieces) && pieces.map((piece) => piece.length)).toEqual([
    4 * MIB,
    4 * MIB,
    Math.ceil((MIB + 5) / 3) * 4,
  ]);
  expect([...pieces].join("")).toBe(await readBase64(new Blob([content])));
  expect(small?.dataBase64).toBe("amFy");
});

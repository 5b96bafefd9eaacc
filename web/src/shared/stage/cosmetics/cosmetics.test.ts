import { PlayerObject, SkinObject } from "skinview3d";
import { Box3, type Mesh, type MeshStandardMaterial, type Object3D, Texture, Vector3 } from "three";
import { afterEach, describe, expect, it, vi } from "vitest";
import { loadImage } from "../loadImage";
import { CosmeticModel } from "./CosmeticModel";
import { cubeGeometry } from "./cubeGeometry";
import type { Cube, ModelDocument, ModelPart } from "./document";
import { Outfit } from "./Outfit";
import { PartBuilder } from "./PartBuilder";

vi.mock("../loadImage");

const CUBE: Cube = { origin: [0, 0, 0], size: [2, 4, 6], uv: [10, 20] };
const part = (details: Partial<ModelPart> = {}): ModelPart => ({
  name: "part",
  pivot: [0, 0, 0],
  cubes: [CUBE],
  ...details,
});
const model = (details: Partial<ModelDocument> = {}) => ({
  texture: { width: 64, height: 32 },
  parts: [part()],
  ...details,
});
const named = (root: Object3D, name = "part") => root.getObjectsByProperty("name", name);
const materialOf = (group?: Object3D) =>
  (group?.children[0] as Mesh<never, MeshStandardMaterial> | undefined)?.material;

function wear(details: Partial<ModelDocument>) {
  const skin = new SkinObject();
  return { skin, cosmetic: new CosmeticModel("test", skin, model(details), {}) };
}

describe("a cube", () => {
  function corners(cube: Cube) {
    const geometry = cubeGeometry(cube, { width: 1, height: 1 });
    const [at, uv] = [geometry.getAttribute("position"), geometry.getAttribute("uv")];
    const corner = (index: number) =>
      `${at.getX(index)},${at.getY(index)},${at.getZ(index)}@${uv.getX(index)},${uv.getY(index)}`;
    return [0, 4, 8, 12, 16, 20].map((first) => `${corner(first)} ${corner(first + 2)}`);
  }

  it("follows the box layout on all six faces", () => {
    expect(corners(CUBE)).toEqual([
      "2,0,6@24,26 2,4,0@18,30",
      "0,0,0@16,26 0,4,6@10,30",
      "2,0,6@18,20 0,0,0@16,26",
      "2,4,0@20,26 0,4,6@18,20",
      "2,0,0@18,26 0,4,0@16,30",
      "0,0,6@26,26 2,4,6@24,30",
    ]);
  });

  it("inflates and mirrors without changing its layout", () => {
    expect(corners({ ...CUBE, inflate: 1, mirror: true })[4]).toBe("-1,-1,-1@18,26 3,5,-1@16,30");
  });
});

describe("a cosmetic", () => {
  it("hangs a cape from the body whatever its bone, behind the player", () => {
    const cloth: Cube = { origin: [-5, 0, -1], size: [10, 16, 1], uv: [0, 0] };
    const { skin, cosmetic } = wear({ parts: [part({ cape: true, bone: "head", pivot: [0, 0, 2], cubes: [cloth] })] });
    const [group = skin] = cosmetic.groups;
    skin.updateMatrixWorld();
    const { min, max } = new Box3().setFromObject(group);
    expect(group.parent).toBe(skin.body);
    expect([max.y, max.z, min.y, min.z].map((value) => Math.round(value) + 0)).toEqual([0, -2, -16, -5]);
  });

  it.each([
    [0, 1],
    [2.5, 3],
    [12, 8],
  ])("turns an orbital count of %f into %i copies", (count, copies) => {
    expect(named(wear({ orbital: { count } }).skin)).toHaveLength(copies);
  });

  it("leaves a vertical ring untilted", () => {
    const { skin, cosmetic } = wear({ orbital: { count: 1, path: 3, radius: 10, tilt: 45 } });
    cosmetic.update(1.5);
    expect(
      named(skin)[0]
        ?.getWorldPosition(new Vector3())
        .distanceTo(new Vector3(0, -15.5, 0)),
    ).toBeCloseTo(0);
  });

  it.each<[string, Partial<ModelPart>, (group: Object3D) => number, number]>([
    ["beat", { animation: { type: "beat" } }, ({ scale }) => scale.x, 1.12],
    ["eq", { animation: { type: "eq" } }, ({ scale }) => scale.y, 0.5991],
    ["bob", { pivot: [0, 3, 0], animation: { type: "bob", amplitude: 2 } }, ({ position }) => position.y, 5],
    ["spin", { rotation: [0, 10, 0], animation: { type: "spin" } }, ({ rotation }) => rotation.y, 0.5672],
    ["swing", { animation: { type: "flap", amplitude: 30, axis: "z" } }, ({ rotation }) => rotation.z, 0.5236],
    ["wing", { name: "left_wing", animation: { type: "flap", amplitude: 30 } }, ({ rotation }) => rotation.y, 0.4478],
    ["dragon", { animation: { type: "dragon" } }, ({ rotation }) => rotation.z, 0.6657],
    ["tip", { animation: { type: "dragon_tip" } }, ({ rotation }) => rotation.z, 0.6365],
  ])("plays the %s motion from the clock alone", (_, details, read, expected) => {
    const { skin, cosmetic } = wear({ parts: [part(details)] });
    for (const time of [0.1, 0.25]) cosmetic.update(time);
    expect(named(skin, details.name).map(read)).toEqual([expect.closeTo(expected, 2)]);
  });

  it("steps through the frames of an animated texture", () => {
    const { skin, cosmetic } = wear({ texture: { width: 64, height: 32, frames: 4 } });
    const offsets = [0.05, 0.15, 0.35, 0.45].map((time) => {
      cosmetic.update(time);
      return materialOf(named(skin)[0])?.map?.offset.y;
    });
    expect(offsets).toEqual([0, 0.25, 0.75, 0]);
  });

  it("dresses a miniature anew when another skin is painted onto the same canvas", () => {
    const { skin, cosmetic } = wear({ miniMe: true });
    const canvas = document.createElement("canvas");
    const [first, second] = [1, 2].map((time) => {
      skin.map = new Texture(canvas);
      cosmetic.update(time);
      return materialOf(named(skin)[0])?.map;
    });
    expect(second?.image).toBe(canvas);
    expect(second).not.toBe(first);
  });

  it("keeps two emitters to 60 particles together, and lets particles die", () => {
    const emitter = { uv: [0, 0, 4, 4] as [0, 0, 4, 4], rate: 500 };
    const { skin, cosmetic } = wear({ particles: [emitter, emitter] });
    const sprites = () => skin.getObjectsByProperty("isSprite", true);
    for (const time of [0, 1]) cosmetic.update(time);
    const first = sprites();
    expect(first).toHaveLength(60);
    for (let time = 2; time < 25; time++) cosmetic.update(time);
    expect(sprites().filter((sprite) => first.includes(sprite))).toEqual([]);
  });

  it("leaves nothing on the player when its document is malformed", () => {
    const skin = new SkinObject();
    expect(() => new CosmeticModel("bad", skin, model({ parts: [part(), part({ pivot: undefined })] }), {})).toThrow(
      TypeError,
    );
    expect(named(skin)).toEqual([]);
  });
});

describe("an outfit", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    vi.useRealTimers();
  });

  it("drops removed and late cosmetics, retries a failed texture and fetches a model once", async () => {
    const fetchModel = vi.fn(async (name: string) => Response.json(model({ parts: [part({ name })] })));
    vi.stubGlobal("fetch", fetchModel);
    vi.mocked(loadImage).mockResolvedValue(new Image()).mockRejectedValueOnce(new Error("offline"));
    const disposed = vi.spyOn(CosmeticModel.prototype, "dispose");
    const playerObject = new PlayerObject();
    const outfit = new Outfit({ playerObject });
    const items = (...ids: string[]) => ids.map((id) => ({ id, model: id, texture: id }));
    const worn = () => ["hat", "pet", "aura"].filter((id) => named(playerObject, id).length > 0);

    outfit.wear(items("hat", "pet", "aura"));
    outfit.wear(items("hat", "aura"));
    await vi.waitFor(() => expect([worn(), disposed.mock.calls.length]).toEqual([["aura"], 1]));
    outfit.wear(items("hat"));
    await vi.waitFor(() => expect(worn()).toEqual(["hat"]));
    expect(fetchModel).toHaveBeenCalledTimes(3);
    outfit.dispose();
    expect(worn()).toEqual([]);
  });

  it("keeps what it took off whole and puts the same model on again, and lets it go with the outfit", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => Response.json(model())),
    );
    vi.mocked(loadImage).mockResolvedValue(new Image());
    const built = vi.spyOn(PartBuilder.prototype, "build");
    const disposed = vi.spyOn(CosmeticModel.prototype, "dispose");
    const playerObject = new PlayerObject();
    const outfit = new Outfit({ playerObject });
    const hat = [{ id: "cap", model: "cap", texture: "cap" }];

    outfit.wear(hat);
    await vi.waitFor(() => expect(named(playerObject)).toHaveLength(1));
    const first = named(playerObject)[0];
    outfit.wear([]);
    expect(named(playerObject)).toEqual([]);
    outfit.wear(hat);
    expect(named(playerObject)).toEqual([first]);
    expect([built.mock.calls.length, disposed.mock.calls.length]).toEqual([1, 0]);
    outfit.wear([]);
    outfit.dispose();
    expect(disposed).toHaveBeenCalledTimes(1);
  });

  it("stops waiting for a model that never answers once let go, and wears it on the next outfit once it comes", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    const answers: ((document: Response) => void)[] = [];
    const fetchModel = vi.fn(() => new Promise<Response>((resolve) => answers.push(resolve)));
    vi.stubGlobal("fetch", fetchModel);
    vi.mocked(loadImage).mockResolvedValue(new Image());
    const hat = [{ id: "slow-hat", model: "slow-hat", texture: "slow-hat" }];
    const gone = new Outfit({ playerObject: new PlayerObject() });
    gone.wear(hat);
    const arrived = gone.arrived();
    gone.dispose();
    await arrived;

    const playerObject = new PlayerObject();
    new Outfit({ playerObject }).wear(hat);
    answers.forEach((answer) => answer(Response.json(model({ parts: [part({ name: "slow-hat" })] }))));
    await vi.waitFor(() => expect(named(playerObject, "slow-hat")).toHaveLength(1));
    expect(fetchModel).toHaveBeenCalledOnce();
  });

  it("builds what it is told to expect off the player, draws it once shown beside what is worn, and wears it unbuilt", async () => {
    const emitter = { uv: [0, 0, 4, 4] as [0, 0, 4, 4] };
    const withParticles = (name: string) => (name === "halo" ? { particles: [emitter, emitter] } : {});
    vi.stubGlobal(
      "fetch",
      vi.fn(async (name: string) => Response.json(model({ parts: [part({ name })], ...withParticles(name) }))),
    );
    vi.mocked(loadImage).mockResolvedValue(new Image());
    const built = vi.spyOn(PartBuilder.prototype, "build");
    const disposed = vi.spyOn(CosmeticModel.prototype, "dispose");
    const playerObject = new PlayerObject();
    const onLoaded = vi.fn();
    const outfit = new Outfit({ playerObject }, onLoaded);
    const items = (...ids: string[]) => ids.map((id) => ({ id, model: id, texture: id }));
    const worn = () => ["hat", "wings", "halo"].filter((id) => named(playerObject, id).length > 0);

    outfit.wear(items("hat"));
    outfit.prepare(items("hat", "wings", "halo"));
    await vi.waitFor(() => expect(onLoaded).toHaveBeenCalledTimes(3));
    expect(worn()).toEqual(["hat"]);
    const drawn: string[][] = [];
    const sprites = () => playerObject.getObjectsByProperty("isSprite", true).length;
    // The viewer hides the player until the skin has arrived, and with it all that it wears.
    playerObject.skin.visible = false;
    outfit.rehearse(0, () => drawn.push(["hidden"]));
    playerObject.skin.visible = true;
    outfit.rehearse(0, () => drawn.push([...worn(), `${sprites()} particles`]));
    outfit.rehearse(0, () => drawn.push(worn()));
    expect([drawn, worn()]).toEqual([[["hat", "wings", "halo", "2 particles"]], ["hat"]]);

    outfit.wear(items("wings"));
    expect(worn()).toEqual(["wings"]);
    expect([built.mock.calls.length, disposed.mock.calls.length]).toEqual([3, 0]);
    outfit.dispose();
    expect(disposed).toHaveBeenCalledTimes(3);
  });
});

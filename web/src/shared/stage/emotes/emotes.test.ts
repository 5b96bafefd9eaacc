import { SkinObject } from "skinview3d";
import { type BufferAttribute, type Mesh, type Object3D, Vector3 } from "three";
import { describe, expect, it } from "vitest";
import { applyPose, applyRestPose } from "./applyPose";
import { clipMoment, type EmoteRecord, type Pose, samplePose, sampleTrack } from "./record";
import { emoteInfo, emoteTable, findEmote } from "./table";

const emote = (id: string) => findEmote(id) as EmoteRecord;
const rounded = (vector: Vector3) => vector.toArray().map((value) => Math.round(value * 100) / 100 + 0);
const attribute = (layer: Object3D, name: string) => (layer as Mesh).geometry.getAttribute(name) as BufferAttribute;

function posed(pose: Pose, weight = 1): SkinObject {
  const skin = new SkinObject();
  applyPose(skin, pose, weight);
  return skin;
}

describe("timing", () => {
  it.each([
    [-1, 0],
    [0.05, 3.75],
    [0.1, 10],
    [0.15, 21.25],
    [9, 20],
  ])("samples the spline at %f s as %f", (time, value) => {
    expect(sampleTrack([0, 10, 30, 20], time, 10)).toBeCloseTo(value);
  });

  it("rests between the plays of a clip that plays once, blending in and out", () => {
    const wave = emote("wave");
    expect(clipMoment(wave, 0.06)?.weight).toBeCloseTo(0.5);
    expect(clipMoment(wave, 2.51)?.weight).toBeCloseTo(0.5);
    expect(clipMoment(wave, 3)).toBeNull();
    expect(clipMoment(wave, 4.05)).toEqual({ time: expect.closeTo(1), weight: 1 });
  });

  it("restarts a loop after its lead-in and never blends it out", () => {
    const moments = [4, 4.25, 7.75].map((progress) => clipMoment(emote("windmill"), progress));
    expect(moments).toEqual([4, 0.75, 0.75].map((time) => ({ time, weight: 1 })));
  });
});

describe("the table", () => {
  const table = emoteTable();

  it("holds 129 different clips of finite samples", () => {
    expect(new Set(table.map(({ tracks }) => JSON.stringify(tracks))).size).toBe(129);
    expect(table.filter(({ tracks }) => !Object.values(tracks).flat().every(Number.isFinite))).toEqual([]);
  });

  it("ends every loop in the pose it restarts from", () => {
    const jumps = table
      .filter(({ loop }) => loop)
      .flatMap((record) => {
        const start: Record<string, number> = samplePose(record, record.loopFrom ?? 0);
        return Object.entries(samplePose(record, record.duration))
          .filter(([channel, end]) => Math.abs((end - (start[channel] ?? 0)) % 360) > 0.5)
          .map(([channel]) => `${record.id} ${channel}`);
      });
    expect(jumps).toEqual([]);
  });

  it("answers with or without the catalogue's prefix", () => {
    expect(emoteInfo("emote-wave")).toEqual({ loop: false, duration: 2.6 });
    expect(emoteInfo("tango")).toEqual({ loop: true, duration: 6 });
    expect(emoteInfo("constructor")).toBeUndefined();
  });
});

describe("posing", () => {
  it.each<[Pose, number[]]>([
    [{ piv: 1 }, [0, 8, 0]],
    [{ lift: 1, sx: 0.5, sz: 0.25 }, [-8, 24, 4]],
    [{ lean: 90 }, [0, -16, 24]],
    [{ roll: 90, piv: 1 }, [8, 0, 0]],
    [{ lean: 90, spin: 90, piv: 1 }, [8, 0, 0]],
  ])("moves the neck for %j to %j", (pose, neck) => {
    expect(rounded(posed(pose).position)).toEqual(neck);
  });

  it("turns the upper body about the waist, only when the pose has bx", () => {
    expect(rounded(posed({ bx: 180 }, 0.5).head.position)).toEqual([0, -12, 12]);
    expect(rounded(posed({ bx: 90, by: 90 }).rightArm.position)).toEqual([-10, -12, -5]);
    expect(rounded(posed({ bz: 90 }).head.position)).toEqual([0, 0, 0]);
  });

  it("folds the forearm forward in its real proportions and straightens it again", () => {
    const skin = posed({ rAb: 90, bx: 30, bz: 20, lift: 1 });
    const layer = skin.rightArm.innerLayer as Mesh;
    const reach = () => {
      layer.geometry.computeBoundingBox();
      return rounded(new Vector3().copy(layer.geometry.boundingBox?.max ?? new Vector3()).multiply(layer.scale));
    };
    expect(reach()).toEqual([2, 6, 6]);
    applyRestPose(skin);
    expect(reach()).toEqual([2, 6, 2]);
    expect([skin, skin.head, skin.body].map(({ position }) => rounded(position))).toEqual([
      [0, 8, 0],
      [0, 0, 0],
      [0, -6, 0],
    ]);
    expect(attribute(skin.leftArm.innerLayer, "position").count).toBe(24);
  });

  it("gives the elbow's ring the middle row of the skin, for default and slim arms", () => {
    const skin = new SkinObject();
    const frontRing = () => {
      applyPose(skin, { rAb: 45 }, 1);
      const uvs = attribute(skin.rightArm.innerLayer, "uv");
      return [22, 23].map((vertex) => [uvs.getX(vertex) * 64, (1 - uvs.getY(vertex)) * 64]);
    };
    expect(frontRing()).toEqual([
      [44, 26],
      [48, 26],
    ]);
    skin.modelType = "slim";
    expect(frontRing()).toEqual([
      [44, 26],
      [47, 26],
    ]);
  });
});

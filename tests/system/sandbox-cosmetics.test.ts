import { afterAll, beforeAll, expect, it } from "vitest";
import { type Sandbox, startSandbox } from "../../sandbox";
import { Picture } from "../../sandbox/make/picture";
import { addUser, openSession } from "../../sandbox/maker/users";

let sandbox: Sandbox;
beforeAll(async () => void (sandbox = await startSandbox()));
afterAll(() => sandbox.close());

function signIn(name: string, coins: number) {
  const headers = { authorization: `Bearer ${openSession(sandbox, addUser(sandbox, name, { coins }))}` };
  return async (method: string, path: string, body?: object) => {
    const answer = await fetch(`${sandbox.apiBase}/api/v1${path}`, { method, headers, body: JSON.stringify(body) });
    return { status: answer.status, ...(await answer.json()) };
  };
}

it("sells, equips and remembers cosmetics, and never overdraws", async () => {
  const call = signIn("Shopper", 700);
  const halo = { slot: "hat", cosmeticId: "halo" };
  expect(await call("PUT", "/locker/equip", halo)).toMatchObject({ status: 403 });
  expect(await call("POST", "/store/buy", halo)).toMatchObject({ coins: 100 });
  expect(await call("POST", "/bundles/garden/buy")).toMatchObject({ status: 402 });
  expect(await call("PUT", "/locker/equip", halo)).toMatchObject({ equipped: { hat: "halo" } });

  await call("POST", "/store/redeem", { code: "ULMAR-COINS" });
  expect(await call("POST", "/bundles/garden/buy")).toMatchObject({ added: 3, coins: 3900 });
  const slots = { hat: "mushroom-cap", wings: "angel-wings" };
  const { outfit } = await call("POST", "/locker/outfits", { name: "Garden", slots });
  const worn = await call("POST", `/locker/outfits/${outfit.id}/wear`);
  expect([worn.locker.equipped, worn.missing]).toEqual([{ hat: "mushroom-cap" }, 1]);
});

it("serves a picture for every category, and textures that fit their models", async () => {
  const call = signIn("Browser", 0);
  const items: Record<"category" | "preview" | "model" | "texture", string>[] = (await call("GET", "/store/catalog"))
    .items;
  const picture = async (address: string) => Picture.decode(new Uint8Array(await (await fetch(address)).arrayBuffer()));
  const samples = new Map(items.map((item) => [item.category, item]));
  expect(samples.size).toBe(12);
  for (const item of samples.values()) {
    expect((await picture(item.preview)).width).toBe(320);
    if (!item.model) continue;
    const { texture } = await (await fetch(item.model)).json();
    const { width, height } = await picture(item.texture);
    expect(height / width).toBe((texture.height * (texture.frames ?? 1)) / texture.width);
  }
  expect((await call("GET", "/bundles")).bundles).toHaveLength(3);
});

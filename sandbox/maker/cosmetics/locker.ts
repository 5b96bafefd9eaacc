import type { Outfit, Slots } from "../../../web/src/service/areas/outfit";
import { defineService, found, Refusal, type Request, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import { guests } from "../guests";
import { pushTo } from "../realtime";
import { requireUser, type User } from "../users";
import { catalogue, describeProduct, productWithId } from "./catalogue";

export interface Transaction {
  id: string;
  reason: "TOPUP" | "BUY_COSMETIC" | "GIFT_COSMETIC" | "ADMIN" | "CODE" | "REFUND";
  delta: number;
  /** The name of what was bought or given. */
  cosmetic?: string;
  createdAt: string;
}

export interface Wardrobe {
  /** Latest first, like `transactions`. */
  owned: string[];
  equipped: Slots;
  outfits: Outfit[];
  transactions: Transaction[];
  redeemedCodes: string[];
}

const MAX_OUTFITS = 12;
const MAX_OUTFIT_NAME = 24;
const WELCOME_GIFTS = [
  "dusk-cape",
  "rainbow-cape",
  "top-hat",
  "pixel-shades",
  "bumblebee",
  "high-tops",
  "emote-wave",
  "emote-clap",
];

export function wardrobeOf(sandbox: Sandbox, { uuid }: User): Wardrobe {
  const { byUuid } = sandbox.state(lockers);
  const wardrobe = byUuid.get(uuid) ?? {
    owned: [...WELCOME_GIFTS],
    equipped: { cape: "dusk-cape" },
    outfits: [],
    transactions: [],
    redeemedCodes: [],
  };
  byUuid.set(uuid, wardrobe);
  return wardrobe;
}

/** What the user has, with what an Orvel+ membership lends them. */
export function ownedIds(sandbox: Sandbox, user: User): string[] {
  const lent = [...catalogue().values()].filter(({ plusOnly }) => plusOnly && user.premium).map(({ id }) => id);
  return [...wardrobeOf(sandbox, user).owned, ...lent].filter((id) => catalogue().has(id));
}

/** Adds what the user does not have yet, and says how many that was. */
export function grant(sandbox: Sandbox, user: User, ids: string[]): number {
  const { owned } = wardrobeOf(sandbox, user);
  const added = ids.filter((id) => !owned.includes(id));
  owned.unshift(...added);
  pushTo(sandbox, user.uuid, { type: "locker", ...lockerOf(sandbox, user) });
  return added.length;
}

/** Changes the user's coins and notes it in their history. Refuses to overdraw. */
export function bookCoins(sandbox: Sandbox, user: User, entry: Omit<Transaction, "id" | "createdAt">): void {
  if (user.coins + entry.delta < 0) throw new Refusal(402, "You don't have enough coins.", "insufficient_coins");
  user.coins += entry.delta;
  wardrobeOf(sandbox, user).transactions.unshift({ id: randomHex(6), createdAt: new Date().toISOString(), ...entry });
  pushTo(sandbox, user.uuid, { type: "coins", coins: user.coins });
}

export function lockerOf(sandbox: Sandbox, user: User) {
  const owned = ownedIds(sandbox, user).map((id) => describeProduct(sandbox, productWithId(id), true));
  return { owned, equipped: wardrobeOf(sandbox, user).equipped };
}

function canWear(sandbox: Sandbox, user: User, slot: string, id: string): boolean {
  return slot !== "emote" && ownedIds(sandbox, user).includes(id) && productWithId(id).category === slot;
}

function equip(sandbox: Sandbox, user: User, { slot, cosmeticId }: { slot: string; cosmeticId: string | null }) {
  const { equipped } = wardrobeOf(sandbox, user);
  if (cosmeticId === null) delete equipped[slot];
  else if (canWear(sandbox, user, slot, cosmeticId)) equipped[slot] = cosmeticId;
  else throw new Refusal(403, "That isn't in your locker, or doesn't go in that slot.");
  return lockerOf(sandbox, user);
}

function saveOutfit({ outfits }: Wardrobe, { name, slots }: { name: string; slots: Slots }) {
  if (!name || name.length > MAX_OUTFIT_NAME)
    throw new Refusal(400, `An outfit's name has 1 to ${MAX_OUTFIT_NAME} characters.`);
  if (outfits.length >= MAX_OUTFITS)
    throw new Refusal(409, `You can keep up to ${MAX_OUTFITS} outfits. Delete one first.`);
  const outfit = { id: randomHex(6), name, slots: { ...slots } };
  outfits.push(outfit);
  return { outfit };
}

function wearOutfit(sandbox: Sandbox, user: User, outfitId: string) {
  const wardrobe = wardrobeOf(sandbox, user);
  const outfit = found(
    wardrobe.outfits.find(({ id }) => id === outfitId),
    "That outfit doesn't exist anymore.",
  );
  const wanted = Object.entries(outfit.slots);
  const worn = wanted.filter(([slot, id]) => canWear(sandbox, user, slot, id));
  wardrobe.equipped = Object.fromEntries(worn);
  return { locker: lockerOf(sandbox, user), missing: wanted.length - worn.length };
}

/** What each user owns and wears, their outfits and their coin history. */
export const lockers = defineService({
  savedAs: "lockers",
  state: () => ({ byUuid: new Map<string, Wardrobe>() }),
  routes(on, _state, sandbox) {
    sandbox
      .state(guests)
      .movers.push((guest, heir) => ({ cosmetics: grant(sandbox, heir, wardrobeOf(sandbox, guest).owned) }));
    const user = (request: Pick<Request, "bearer">) => requireUser(sandbox, request);
    const wardrobe = (request: Pick<Request, "bearer">) => wardrobeOf(sandbox, user(request));
    on.get("/api/v1/locker", (request) => lockerOf(sandbox, user(request)));
    on.put("/api/v1/locker/equip", (request) => equip(sandbox, user(request), request.json()));
    on.get("/api/v1/locker/history", (request) => ({ transactions: wardrobe(request).transactions }));
    on.get("/api/v1/locker/outfits", (request) => ({ outfits: wardrobe(request).outfits }));
    on.post("/api/v1/locker/outfits", (request) => saveOutfit(wardrobe(request), request.json()));
    on.post("/api/v1/locker/outfits/:id/wear", (request) => wearOutfit(sandbox, user(request), request.params.id));
    on.delete("/api/v1/locker/outfits/:id", (request) => {
      const own = wardrobe(request);
      own.outfits = own.outfits.filter(({ id }) => id !== request.params.id);
    });
  },
});

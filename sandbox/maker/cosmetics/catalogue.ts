/** Everything the store sells. */
import { emoteTable } from "../../../web/src/shared/stage/emotes/table";
import type { EmoteRecord } from "../../../web/src/shared/stage/emotes/record";
import { found, type Sandbox } from "../../core";
import { capes } from "./items/capes";
import { auras, orbitals, pets } from "./items/companions";
import { backItems, neckwear, shoes, speakers } from "./items/gear";
import { hats, masks } from "./items/headwear";
import type { Rarity, Wearable } from "./items/item";
import { wingPairs } from "./items/wings";

export interface Product extends Omit<Wearable, "look"> {
  id: string;
  category: string;
  price: number;
  addedAt: string;
  /** A product has one of these two. */
  look?: Wearable["look"];
  emote?: EmoteRecord;
}

const WEARABLES: Record<string, Record<string, Wearable>> = {
  cape: capes,
  wings: wingPairs,
  hat: hats,
  mask: masks,
  back: backItems,
  neck: neckwear,
  aura: auras,
  pet: pets,
  speaker: speakers,
  orbital: orbitals,
  shoes,
};

const PRICES: Record<Rarity, number> = { common: 300, rare: 600, epic: 1000, legendary: 1800 };
const EMOTE_PRICE_SHARE = 0.5;
const FEATURED_EMOTE = "electroshuffle";

/** One product a day, the first of the list being the latest. */
const dayOf = (position: number) => new Date(Date.UTC(2026, 5, 30 - position)).toISOString();

function listProducts(): Product[] {
  const wearables = Object.entries(WEARABLES).flatMap(([category, items]) =>
    Object.entries(items).map(([id, item]) => ({ ...item, id, category, price: PRICES[item.rarity] })),
  );
  const emotes = emoteTable().map((emote) => {
    const { id, name, description, rarity } = emote;
    const price = PRICES[rarity] * EMOTE_PRICE_SHARE;
    return {
      id: `emote-${id}`,
      category: "emote",
      name,
      description,
      rarity,
      price,
      tags: [],
      emote,
      featured: id === FEATURED_EMOTE,
    };
  });
  return [...wearables, ...emotes].map((product, position) => ({ ...product, addedAt: dayOf(position) }));
}

let products: Map<string, Product> | undefined;

/** Built on first use, so that a sandbox which sells nothing does not pay for it. */
export function catalogue(): Map<string, Product> {
  return (products ??= new Map(listProducts().map((product) => [product.id, product])));
}

export function productWithId(id: string): Product {
  return found(catalogue().get(id), "That cosmetic doesn't exist.");
}

export function discounted(price: number, percent = 0): number {
  return Math.round(price * (1 - percent / 100));
}

export function isPurchasable({ plusOnly, exclusive }: Product): boolean {
  return !plusOnly && !exclusive;
}

function isAnimated({ look }: Product): boolean {
  return (
    !look || /"(frames|animation|particles|orbital)"/.test(JSON.stringify("shapes" in look ? look : look.document))
  );
}

/** The product as the catalogue and the locker list it. */
export function describeProduct(sandbox: Sandbox, product: Product, owned: boolean) {
  const { id, name, description, category, rarity, price, tags, collection, addedAt, source, salePercent } = product;
  const file = (fileName: string) => `${sandbox.apiBase}/cosmetics/${id}/${fileName}`;
  return {
    id,
    name,
    description,
    category,
    rarity,
    price,
    tags,
    collection,
    addedAt,
    source,
    owned,
    yourPrice: salePercent && discounted(price, salePercent),
    preview: file("preview.png"),
    model: product.look ? file("model.json") : "",
    texture: product.look ? file("texture.png") : "",
    isNew: product.isNew ?? false,
    animated: isAnimated(product),
    plusOnly: product.plusOnly ?? false,
    purchasable: isPurchasable(product),
    featured: product.featured ?? false,
  };
}

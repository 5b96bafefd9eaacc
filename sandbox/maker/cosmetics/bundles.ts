import { defineService, found, Refusal, type Sandbox } from "../../core";
import { requireUser, type User } from "../users";
import { describeProduct, discounted, productWithId } from "./catalogue";
import { bookCoins, grant, ownedIds } from "./locker";

const BUNDLES = [
  {
    id: "eclipse",
    name: "Total Eclipse",
    description: "The whole collection, from crown to corona.",
    discountPct: 35,
    itemIds: ["eclipse-crown", "corona-wings", "eclipse-cape", "eclipse-dragon", "twin-suns"],
  },
  {
    id: "fire",
    name: "Playing with Fire",
    description: "Dress for the Nether.",
    discountPct: 25,
    itemIds: ["inferno-cape", "phoenix-wings", "ember-aura", "magma-boots"],
  },
  {
    id: "garden",
    name: "Garden Party",
    description: "Everything that grows, buzzes or flutters.",
    discountPct: 20,
    itemIds: ["blossom-cape", "mushroom-cap", "butterfly-wings", "bumblebee"],
  },
];

type Bundle = (typeof BUNDLES)[number];

const totalPrice = (items: { price: number }[]) => items.reduce((sum, { price }) => sum + price, 0);

function describeBundle(sandbox: Sandbox, user: User, { itemIds, ...bundle }: Bundle) {
  const owned = ownedIds(sandbox, user);
  const items = itemIds.map((id) => describeProduct(sandbox, productWithId(id), owned.includes(id)));
  const missing = items.filter((item) => !item.owned);
  const yourPrice = discounted(totalPrice(missing), bundle.discountPct);
  return {
    ...bundle,
    items,
    fullPrice: totalPrice(items),
    yourPrice,
    missing: missing.length,
    ownedAll: missing.length === 0,
  };
}

function buyBundle(sandbox: Sandbox, user: User, bundleId: string) {
  const bundle = found(
    BUNDLES.find(({ id }) => id === bundleId),
    "That bundle doesn't exist.",
  );
  const { ownedAll, yourPrice } = describeBundle(sandbox, user, bundle);
  if (ownedAll) throw new Refusal(409, "You already own everything in it.", "owned");
  bookCoins(sandbox, user, { reason: "BUY_COSMETIC", cosmetic: bundle.name, delta: -yourPrice });
  return { added: grant(sandbox, user, bundle.itemIds), coins: user.coins };
}

export const bundles = defineService({
  routes(on, _state, sandbox) {
    on.get("/api/v1/bundles", (request) => {
      const user = requireUser(sandbox, request);
      return { bundles: BUNDLES.map((bundle) => describeBundle(sandbox, user, bundle)) };
    });
    on.post("/api/v1/bundles/:id/buy", (request) =>
      buyBundle(sandbox, requireUser(sandbox, request), request.params.id),
    );
  },
});

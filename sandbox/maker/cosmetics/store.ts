import { defineService, found, Refusal, type Sandbox } from "../../core";
import { requireUser, type User, userNamed, userOfToken } from "../users";
import { catalogue, describeProduct, discounted, isPurchasable, type Product, productWithId } from "./catalogue";
import { bookCoins, grant, ownedIds, wardrobeOf } from "./locker";

/** Each user can redeem each of these once. */
export const CODES = new Map<string, { coins: number; cosmetic?: string }>([
  ["ULMAR-COINS", { coins: 5000 }],
  ["ULMAR-HALO", { coins: 0, cosmetic: "halo" }],
  ["ULMAR-FOUNDER", { coins: 500, cosmetic: "founder-cape" }],
]);

function productForSale(sandbox: Sandbox, id: string, receiver: User): Product {
  const product = productWithId(id);
  if (!isPurchasable(product)) throw new Refusal(403, "That cosmetic isn't for sale.");
  if (ownedIds(sandbox, receiver).includes(id)) throw new Refusal(409, `${receiver.username} already has it.`, "owned");
  return product;
}

function buy(sandbox: Sandbox, user: User, { cosmeticId }: { cosmeticId: string }) {
  const { name, price, salePercent } = productForSale(sandbox, cosmeticId, user);
  bookCoins(sandbox, user, { reason: "BUY_COSMETIC", cosmetic: name, delta: -discounted(price, salePercent) });
  grant(sandbox, user, [cosmeticId]);
  return { coins: user.coins };
}

function gift(sandbox: Sandbox, user: User, { cosmeticId, to }: { cosmeticId: string; to: string }) {
  const receiver = found(userNamed(sandbox, to), "Nobody with that name has signed in to Orvel.");
  if (receiver === user) throw new Refusal(400, "You can't send a gift to yourself.");
  const { name, price } = productForSale(sandbox, cosmeticId, receiver);
  bookCoins(sandbox, user, { reason: "GIFT_COSMETIC", cosmetic: name, delta: -price });
  grant(sandbox, receiver, [cosmeticId]);
  return { to: receiver.username, coins: user.coins };
}

function redeem(sandbox: Sandbox, user: User, { code }: { code: string }) {
  const reward = found(CODES.get(code), "That code doesn't exist.");
  const { redeemedCodes } = wardrobeOf(sandbox, user);
  if (redeemedCodes.includes(code)) throw new Refusal(409, "You have already used that code.");
  redeemedCodes.push(code);
  if (reward.coins) bookCoins(sandbox, user, { reason: "CODE", delta: reward.coins });
  if (reward.cosmetic) grant(sandbox, user, [reward.cosmetic]);
  return reward;
}

export const store = defineService({
  routes(on, _state, sandbox) {
    on.get("/api/v1/store/catalog", (request) => {
      const user = userOfToken(sandbox, request.bearer);
      const owned = user ? ownedIds(sandbox, user) : [];
      return {
        items: Array.from(catalogue().values(), (product) =>
          describeProduct(sandbox, product, owned.includes(product.id)),
        ),
      };
    });
    on.post("/api/v1/store/buy", (request) => buy(sandbox, requireUser(sandbox, request), request.json()));
    on.post("/api/v1/store/gift", (request) => gift(sandbox, requireUser(sandbox, request), request.json()));
    on.post("/api/v1/store/redeem", (request) => redeem(sandbox, requireUser(sandbox, request), request.json()));
    on.get("/api/v1/media/trailer", () => ({ trailer: null }));
  },
});

import { defineService, found, html, Refusal, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { bookCoins } from "./cosmetics/locker";
import { pushTo } from "./realtime";
import { requireUser, type User } from "./users";

const PACKAGES = [
  { id: "pouch", name: "Pouch", coins: 500, bonus: 0, priceCents: 499, highlight: false },
  { id: "satchel", name: "Satchel", coins: 1000, bonus: 100, priceCents: 999, highlight: true },
  { id: "chest", name: "Chest", coins: 2000, bonus: 400, priceCents: 1999, highlight: false },
  { id: "vault", name: "Vault", coins: 5000, bonus: 1500, priceCents: 4999, highlight: false },
].map((offer) => ({ ...offer, currency: "USD" }));

interface Payment {
  user: User;
  coins: number;
  status: "PENDING" | "COMPLETED" | "FAILED";
}

const OUTCOMES = {
  PENDING: `<form method="post"><button name="choice" value="pay">Pay</button> <button name="choice" value="cancel">Cancel</button></form>`,
  COMPLETED: "Paid. You can go back to the launcher.",
  FAILED: "Cancelled. You can go back to the launcher.",
};

const paymentPage = ({ coins, status }: Payment) =>
  html(`<!doctype html><title>Test payment</title>
    <body style="font: 18px sans-serif; text-align: center; margin-top: 20vh">
    <h1>${coins} coins</h1><p>This is a test: no money changes hands.</p>${OUTCOMES[status]}`);

function settle(sandbox: Sandbox, payment: Payment, paid: boolean) {
  if (payment.status !== "PENDING") return;
  payment.status = paid ? "COMPLETED" : "FAILED";
  if (!paid) return;
  bookCoins(sandbox, payment.user, { reason: "TOPUP", delta: payment.coins });
  pushTo(sandbox, payment.user.uuid, { type: "topup", coins: payment.coins });
}

/** Coin packages, and a payment page for the browser on which the player pays or cancels. */
export const payments = defineService({
  state: () => ({ byId: new Map<string, Payment>() }),
  routes(on, state, sandbox) {
    const paymentWithId = (id: string) => found(state().byId.get(id), "That payment doesn't exist.");

    on.get("/api/v1/store/packages", () => ({ packages: PACKAGES }));

    on.post("/api/v1/payments/checkout", (request) => {
      const user = requireUser(sandbox, request);
      const { packageId } = request.json<{ packageId: string }>();
      const offer = PACKAGES.find(({ id }) => id === packageId);
      if (!offer) throw new Refusal(400, "That package doesn't exist.");
      const paymentId = randomHex(8);
      state().byId.set(paymentId, { user, coins: offer.coins + offer.bonus, status: "PENDING" });
      return { paymentId, url: `${sandbox.apiBase}/pay/${paymentId}` };
    });

    on.get("/api/v1/payments/:id", (request) => {
      requireUser(sandbox, request);
      const { status, coins } = paymentWithId(request.params.id);
      return { status, coins };
    });

    on.get("/pay/:id", ({ params }) => paymentPage(paymentWithId(params.id)));

    on.post("/pay/:id", (request) => {
      const payment = paymentWithId(request.params.id);
      settle(sandbox, payment, request.form().get("choice") === "pay");
      return paymentPage(payment);
    });
  },
});

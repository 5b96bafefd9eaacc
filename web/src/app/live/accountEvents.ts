/** Live changes to what the player has: coins, cosmetics, rewards and support tickets. */
import * as v from "valibot";
import { emitPageEvent, messageTable } from "@/lib";
import { formatCount, lockerShape } from "@/service";
import { appStore, notifyDesktop, toast } from "@/state";

const coins = v.number();
const text = v.string();

const shapes = {
  coins: v.object({ coins }),
  topup: v.object({ coins }),
  referral: v.object({ coins, role: text, other: text }),
  locker: lockerShape,
  connections: v.object({}),
  missionDone: v.object({ label: text }),
  achievement: v.object({ name: text, description: text }),
  ticket: v.object({ number: v.number(), subject: text }),
};

export const accountEvents = messageTable(shapes, {
  coins: ({ coins }) => appStore.setState(({ user }) => ({ user: user && { ...user, coins } })),

  topup({ coins }) {
    toast("Coins added!", `${formatCount(coins)} coins were added to your account.`);
    appStore.getState().openCoins(false);
  },

  referral({ coins, role, other }) {
    const thanks =
      role === "inviter"
        ? `${other} played their first hour. Thanks for bringing them!`
        : `Thanks to ${other} for inviting you.`;
    toast(`+${coins} coins`, thanks, "info", { cat: "coins" });
  },

  locker: ({ owned, equipped }) => appStore.getState().setLocker({ owned, equipped }),

  connections: () => emitPageEvent("orvel:connections"),

  missionDone({ label }) {
    toast("Mission complete", `${label}. Claim your reward on Home.`, "info", { cat: "coins", route: "home" });
    emitPageEvent("orvel:progress");
  },

  achievement({ name, description }) {
    const title = `Achievement unlocked: ${name}`;
    toast(title, description, "info", { cat: "coins", route: "home" });
    notifyDesktop(title, description, "home", "news");
    emitPageEvent("orvel:achievement");
  },

  ticket({ number, subject }) {
    const { route, ticketBadge, shownTicket } = appStore.getState();
    const inView = route === "support" && shownTicket === number;
    const body = `The Orvel team answered "${subject}". Open Support to read it.`;
    if (!inView) toast(`New reply on ticket #${number}`, body, "info", { cat: "support", route: "support" });
    notifyDesktop(`Reply on ticket #${number}`, `The Orvel team answered "${subject}".`, "support", "support");
    emitPageEvent("orvel:ticket", number);
    if (route !== "support") appStore.setState({ ticketBadge: ticketBadge + 1 });
  },
});

import { defineService, found, Refusal } from "../core";
import { requireUser, userNamed, uuidOfName } from "./users";

const TERMS = { playMinutes: 60, coinsEach: 250, max: 20 };

/** Everyone has invited these three, who have played for so many minutes. */
const INVITED = Object.entries({ MossyPebble: 60, Quillfeather: 41, Tinker_Tam: 8 }).map(([username, minutes]) => ({
  uuid: uuidOfName(username),
  username,
  minutes,
  rewarded: minutes >= TERMS.playMinutes,
}));

/** Invitations of friends, and the name of each user's inviter by UUID. */
export const referrals = defineService({
  savedAs: "referrals",
  state: () => ({ inviters: new Map<string, string>() }),
  routes(on, state, sandbox) {
    on.get("/api/v1/referrals", (request) => {
      const invitedBy = state().inviters.get(requireUser(sandbox, request).uuid) ?? null;
      const earned = INVITED.filter(({ rewarded }) => rewarded).length * TERMS.coinsEach;
      return { ...TERMS, earned, invited: INVITED, invitedBy, canClaim: invitedBy === null };
    });

    on.post("/api/v1/referrals/claim", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const inviter = found(userNamed(sandbox, request.json<{ name: string }>().name), "Nobody has that name.");
      if (inviter.uuid === uuid) throw new Refusal(400, "You can't invite yourself.");
      if (state().inviters.has(uuid)) throw new Refusal(409, "You already told us who invited you.");
      state().inviters.set(uuid, inviter.username);
      return { inviter: inviter.username };
    });
  },
});

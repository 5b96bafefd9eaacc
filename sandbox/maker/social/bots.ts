/** What the residents do with the realtime messages that they get: they accept every invite, and they answer. */
import { defineService, Refusal, type Sandbox } from "../../core";
import { randomHex } from "../../make/digest";
import { drawScenery } from "../../make/scenery";
import { addAttachment } from "../attachments";
import type { LiveMessage } from "../realtime";
import type { User } from "../users";
import { answerClanInvite, inviteToClan } from "./clans";
import { acceptFriend } from "./friendships";
import { acknowledge, markRead, sendMessage, type DirectMessage, type Draft } from "./messages";
import { chatInParty, inviteToParty, joinParty, leaveParty, partyShownTo } from "./parties";
import { isResident, player, residents, tell } from "./people";
import { answerServerInvite, inviteToServer } from "./server-invites";

const SMALL_TALK = [
  "Ha, nice! What are you playing tonight?",
  "I just lost a stack of diamonds to lava 😭",
  "Same here. One more round?",
  "Give me five minutes, my sheep escaped again.",
  "gg! 🎉",
];

/** The messages that a resident reacts to. */
type Heard =
  | { type: "dm"; message: DirectMessage }
  | { type: "friendRequest"; from: { uuid: string } }
  | { type: "partyInvite"; partyId: string }
  | { type: "partyChat"; message: { from: { uuid: string } } }
  | { type: "serverInvite"; invite: { id: string } }
  | { type: "clanInvite"; clan: { id: string } };

class Bot {
  constructor(
    private readonly sandbox: Sandbox,
    private readonly self: User,
  ) {}

  hear(heard: Heard) {
    const { sandbox, self } = this;
    switch (heard.type) {
      case "dm":
        return this.answer(heard.message);
      case "friendRequest":
        return this.slowly(() => acceptFriend(sandbox, self, player(sandbox, heard.from.uuid)));
      case "partyInvite":
        return this.slowly(() => joinParty(sandbox, self, heard.partyId));
      case "partyChat":
        return this.answerParty(player(sandbox, heard.message.from.uuid));
      case "serverInvite":
        return this.slowly(() => answerServerInvite(sandbox, self, heard.invite.id, true));
      case "clanInvite":
        return this.slowly(() => answerClanInvite(sandbox, self, heard.clan.id, true));
    }
  }

  /** Takes the steps at a person's pace, and gives up when the player has changed their mind meanwhile. */
  private slowly(...[step, ...rest]: (() => unknown)[]) {
    if (!step) return;
    const take = () => {
      if (refusalOf(step) === undefined) this.slowly(...rest);
    };
    setTimeout(take, this.sandbox.state(bots).pauseMs).unref();
  }

  private smallTalk(): string {
    return SMALL_TALK[this.sandbox.state(bots).linesSaid++ % SMALL_TALK.length] ?? "";
  }

  private answer(message: DirectMessage) {
    const { sandbox, self } = this;
    const sender = player(sandbox, message.from);
    if (isResident(sender)) return;
    this.slowly(
      () => acknowledge(sandbox, self, [message.id]),
      () => {
        markRead(sandbox, self, sender);
        tell(sandbox, sender.uuid, { type: "typing", from: self.uuid, on: true });
      },
      () => sendMessage(sandbox, self, sender, this.replyTo(message, sender)),
    );
  }

  private replyTo({ body, attachment }: DirectMessage, sender: User): Draft {
    const { sandbox, self } = this;
    const invite = (send: () => unknown) => ({ body: refusalOf(send) ?? "Invite sent!" });
    if (attachment) return { body: "Whoa, great shot! 📸" };
    if (/\bparty\b/i.test(body)) return invite(() => this.startPartyWith(sender));
    if (/\bserver\b/i.test(body)) return invite(() => inviteToServer(sandbox, self, sender));
    if (/\bclan\b/i.test(body)) return invite(() => inviteToClan(sandbox, self, sender));
    if (!/\bpicture\b/i.test(body)) return { body: this.smallTalk() };
    const image = { mime: "image/png", bytes: drawScenery(randomHex(4)).png() };
    return { body: "From my last walk", attachmentId: addAttachment(sandbox, image) };
  }

  private startPartyWith(friend: User) {
    leaveParty(this.sandbox, this.self);
    inviteToParty(this.sandbox, this.self, friend);
  }

  /** Only the party's first resident speaks. */
  private answerParty(sender: User) {
    const { sandbox, self } = this;
    const speaker = partyShownTo(sandbox, self)?.members.find(({ uuid }) => isResident(player(sandbox, uuid)));
    if (!isResident(sender) && speaker?.uuid === self.uuid)
      this.slowly(() => chatInParty(sandbox, self, this.smallTalk()));
  }
}

/** Runs `action`, and answers the reason if the service refuses it. */
function refusalOf(action: () => unknown): string | undefined {
  try {
    action();
    return undefined;
  } catch (error) {
    if (error instanceof Refusal) return error.message;
    throw error;
  }
}

export const bots = defineService({
  state: () => ({ pauseMs: 900, linesSaid: 0 }),
  routes(_on, _state, sandbox): void {
    const listen = (resident: User, message: LiveMessage) => new Bot(sandbox, resident).hear(message as Heard);
    sandbox.state(residents).listeners.push(listen);
  },
});

/**
 * The shapes of what the service sends in its realtime messages, for the door that checks them. Each is typed as
 * the record it checks, so that a shape and its type cannot drift apart.
 */
import * as v from "valibot";
import type { Announcement } from "./areas/launcher";
import type { Locker } from "./areas/locker";
import type { DirectMessage, Party, Player, Presence, ServiceInvite } from "./areas/social";
import type { Cosmetic } from "./areas/store";

const text = v.string();
const maybeText = v.nullish(v.string());

const playerEntries = { uuid: text, username: text };
const presenceEntries = {
  status: v.optional(v.picklist(["IN_GAME", "ONLINE", "OFFLINE"])),
  mode: v.nullish(v.picklist(["AWAY", "DND"])),
  statusText: maybeText,
  server: maybeText,
  version: maybeText,
};

export const playerShape: v.GenericSchema<Player> = v.object(playerEntries);
/** A friend's presence, as one message tells it. */
export const friendPresenceShape: v.GenericSchema<Presence & { uuid: string }> = v.object({
  uuid: text,
  ...presenceEntries,
});

export const partyShape: v.GenericSchema<Party> = v.object({
  id: text,
  leader: text,
  members: v.array(v.object({ ...playerEntries, ...presenceEntries })),
  invites: v.array(playerShape),
  call: v.optional(v.boolean()),
});

export const serviceInviteShape: v.GenericSchema<ServiceInvite> = v.object({
  id: text,
  from: playerShape,
  server: text,
  version: maybeText,
  expiresAt: text,
});

export const directMessageShape: v.GenericSchema<DirectMessage> = v.object({
  id: text,
  clientId: maybeText,
  from: text,
  to: text,
  fromName: v.optional(text),
  body: maybeText,
  at: v.optional(text),
  delivered: v.optional(v.boolean()),
  read: v.optional(v.boolean()),
  muted: v.optional(v.boolean()),
  attachment: v.nullish(v.object({ id: text, width: v.nullish(v.number()), height: v.nullish(v.number()) })),
});

const cosmeticShape: v.GenericSchema<Cosmetic> = v.object({
  id: text,
  name: text,
  description: text,
  category: v.picklist([
    "cape",
    "wings",
    "hat",
    "mask",
    "back",
    "neck",
    "aura",
    "pet",
    "speaker",
    "orbital",
    "shoes",
    "emote",
  ]),
  rarity: v.picklist(["common", "rare", "epic", "legendary"]),
  price: v.number(),
  yourPrice: v.optional(v.number()),
  preview: text,
  model: text,
  texture: text,
  isNew: v.boolean(),
  animated: v.boolean(),
  owned: v.boolean(),
  plusOnly: v.boolean(),
  purchasable: v.boolean(),
  featured: v.boolean(),
  collection: v.optional(text),
  addedAt: v.optional(text),
  tags: v.optional(v.array(text)),
  source: v.optional(text),
});

export const lockerShape: v.GenericSchema<Locker> = v.object({
  owned: v.array(cosmeticShape),
  equipped: v.record(text, text),
});

export const announcementShape: v.GenericSchema<Announcement> = v.object({
  id: text,
  title: text,
  body: maybeText,
  level: v.optional(text),
});

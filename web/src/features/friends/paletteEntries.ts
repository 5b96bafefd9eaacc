/** The friends in the command palette: one entry each, which opens the chat with them. */
import { MessageCircle } from "lucide-react";
import type { Friend } from "@/service";
import type { PaletteContribution, PaletteEntry } from "@/state";
import { friendsStore } from "./store/friendsStore";
import { showChat } from "./store/waiting";

function friendEntries(friends: Friend[]): PaletteEntry[] {
  return friends.map(({ uuid, username }) => ({
    id: `friend-${uuid}`,
    group: "Friends",
    label: username,
    named: true,
    hint: "Message",
    keywords: "chat friend message",
    icon: MessageCircle,
    run: () => showChat(uuid),
  }));
}

export const friendsInPalette: PaletteContribution = {
  entries: () => friendEntries(friendsStore.getState().friends),
  subscribe: (changed) =>
    friendsStore.subscribe((now, before) => {
      if (now.friends !== before.friends) changed();
    }),
};

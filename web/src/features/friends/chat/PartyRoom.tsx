import { LogOut, PartyPopper } from "lucide-react";
import { useApp } from "@/state";
import { Button, Empty } from "@/ui";
import { useFriends, type PartyChatItem } from "../store/friendsStore";
import { partyChat, partyLeave } from "../store/party";
import { ChatThread, type ThreadItem } from "./ChatThread";
import { MessageComposer } from "./MessageComposer";

function toThreadItem({ from, ...item }: PartyChatItem, ownUuid: string | undefined): ThreadItem {
  return from ? { ...item, mine: from.uuid === ownUuid, author: from.username } : { ...item, notice: true };
}

export function PartyRoom() {
  const party = useFriends((state) => state.party);
  const chat = useFriends((state) => state.partyChat);
  const ownUuid = useApp((state) => state.user?.uuid);

  if (!party) {
    return (
      <div className="fr-empty">
        <Empty
          icon={PartyPopper}
          title="Party up"
          text="Invite online friends from the list. Party members share a chat here and in game, plus a voice call with one click inside Minecraft."
        />
      </div>
    );
  }
  return (
    <>
      <header className="chat-head">
        <div className="grow">
          <h2>Party</h2>
          <p className="ellipsis">
            {`${party.members.length} members`}
            {party.call && " · call in progress (join from in game)"}
          </p>
        </div>
        <Button size="sm" icon={LogOut} onClick={partyLeave}>
          Leave
        </Button>
      </header>
      <ChatThread
        items={chat.map((item) => toThreadItem(item, ownUuid))}
        emptyText="Party chat is only for people in this party."
      />
      <MessageComposer placeholder="Message your party" onSend={partyChat} />
    </>
  );
}

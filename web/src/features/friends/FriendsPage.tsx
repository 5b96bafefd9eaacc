import { MessagesSquare, Users } from "lucide-react";
import { useEffect, useState } from "react";
import { ClanList, ClanPanel } from "@/features/clans";
import { Card, CardErrorBoundary, Empty } from "@/ui";
import { FriendChat } from "./chat/FriendChat";
import { PartyRoom } from "./chat/PartyRoom";
import { AddFriend } from "./side/AddFriend";
import { FriendList } from "./side/FriendList";
import { PartyList } from "./side/PartyList";
import { RequestList } from "./side/RequestList";
import { SideHeader, type FriendsTab } from "./side/SideHeader";
import { SocialSettingsBlock } from "./SocialSettingsBlock";
import { openChat } from "./store/chat";
import { loadFriendsOnce } from "./store/friends";
import { friendsStore, useFriends } from "./store/friendsStore";
import "./friends.css";

const WITH_FRIENDS = {
  icon: MessagesSquare,
  title: "Pick a friend to chat",
  text: "Choose someone on the left to message them, invite them to your party or call. Chats sync with the game.",
};

const WITHOUT_FRIENDS = {
  icon: Users,
  title: "Your friends live here",
  text: "Add someone by their Minecraft name. Chats and parties sync with the game — and in game, press U to call.",
};

function NoChat() {
  const hasFriends = useFriends((state) => state.friends.length > 0);
  return (
    <div className="fr-empty">
      <Empty {...(hasFriends ? WITH_FRIENDS : WITHOUT_FRIENDS)} />
      <SocialSettingsBlock />
    </div>
  );
}

export function FriendsPage() {
  const [tab, setTab] = useState<FriendsTab>("friends");
  const [selected, setSelected] = useState(friendsStore.getState().reading);
  const chatWith = tab === "friends" ? selected : null;
  const friend = useFriends((state) => state.friends.find(({ uuid }) => uuid === chatWith));

  useEffect(loadFriendsOnce, []);
  // A chat opened from elsewhere, such as the command palette, while the page shows.
  useEffect(
    () =>
      friendsStore.subscribe(({ reading }, previous) => {
        if (!reading || reading === previous.reading) return;
        setSelected(reading);
        setTab("friends");
      }),
    [],
  );
  useEffect(() => {
    void openChat(chatWith);
    return () => void openChat(null);
  }, [chatWith]);

  function mainPanel() {
    if (tab === "clan") return <ClanPanel />;
    if (tab === "party") return <PartyRoom />;
    return friend ? <FriendChat key={friend.uuid} friend={friend} onGone={() => setSelected(null)} /> : <NoChat />;
  }

  return (
    <div className="fr page-fill">
      <Card className="fr-side">
        <SideHeader tab={tab} onTab={setTab} />
        {(tab === "friends" || tab === "requests") && <AddFriend />}
        <CardErrorBoundary key={tab}>
          {tab === "friends" ? (
            <FriendList selected={selected} onSelect={setSelected} />
          ) : (
            <div className="fr-list">
              {tab === "requests" && <RequestList onJoinParty={() => setTab("party")} />}
              {tab === "party" && <PartyList />}
              {tab === "clan" && <ClanList />}
            </div>
          )}
        </CardErrorBoundary>
      </Card>
      <Card className="fr-main">
        <CardErrorBoundary key={`${tab} ${chatWith}`}>{mainPanel()}</CardErrorBoundary>
      </Card>
    </div>
  );
}

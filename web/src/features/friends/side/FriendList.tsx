import { X } from "lucide-react";
import { useState } from "react";
import type { Friend, MessageHit } from "@/service";
import { IconButton, ListHint, PlayerGroup, PlayerRow, SearchInput, useGrowingCount } from "@/ui";
import { statusOf, useFriends } from "../store/friendsStore";
import { FriendRow } from "./FriendRow";
import { useMessageSearch } from "./useMessageSearch";

const MAX_SEARCH_LENGTH = 60;
/** Rows mounted at first, and more each time the player scrolls near the last: a change costs what is mounted. */
const ROWS_AT_ONCE = 60;
const HEADINGS = { FAVORITE: "Favorites", IN_GAME: "In game", ONLINE: "Online", OFFLINE: "Offline" };

const groupOf = (friend: Friend) => (friend.favorite ? "FAVORITE" : statusOf(friend));

function matches({ username, note }: Friend, text: string): boolean {
  return [username, note].some((field) => field?.toLowerCase().includes(text.toLowerCase()));
}

function SearchBox({ value, onChange }: { value: string; onChange(text: string): void }) {
  const clear = () => onChange("");
  return (
    <div className="fr-field fr-search">
      <SearchInput
        className="grow"
        placeholder="Search friends and messages"
        maxLength={MAX_SEARCH_LENGTH}
        value={value}
        onChange={onChange}
        onKeyDown={({ key }) => key === "Escape" && clear()}
      />
      {value && <IconButton size="xs" variant="subtle" icon={X} label="Clear" onClick={clear} />}
    </div>
  );
}

function HitRow({ hit, onSelect }: { hit: MessageHit; onSelect(): void }) {
  const detail = (
    <>
      {hit.mine && "You: "}
      <span data-no-i18n>{hit.body}</span>
    </>
  );
  return <PlayerRow player={hit.with} headSize={26} detail={detail} onSelect={onSelect} />;
}

export function FriendList({ selected, onSelect }: { selected: string | null; onSelect(uuid: string): void }) {
  const friends = useFriends((state) => state.friends);
  const loaded = useFriends((state) => state.loaded);
  const [typed, setTyped] = useState("");
  const text = friends.length > 0 ? typed.trim() : "";
  const hits = useMessageSearch(text);
  const shown = friends.filter((friend) => matches(friend, text));
  const { count, end } = useGrowingCount(shown.length, ROWS_AT_ONCE);
  const mounted = new Set(shown.slice(0, count));

  function openHit(hit: MessageHit) {
    onSelect(hit.with.uuid);
    setTyped("");
  }

  return (
    <>
      {friends.length > 0 && <SearchBox value={typed} onChange={setTyped} />}
      <div className="fr-list">
        {loaded && friends.length === 0 && <ListHint>No friends yet. Type someone's Minecraft name above.</ListHint>}
        {text && hits.length + shown.length === 0 && <ListHint>{`Nothing matches “${text}”.`}</ListHint>}
        <PlayerGroup title={`Messages — ${hits.length}`}>
          {hits.map((hit) => (
            <HitRow key={hit.id} hit={hit} onSelect={() => openHit(hit)} />
          ))}
        </PlayerGroup>
        {Object.entries(HEADINGS).map(([group, heading]) => {
          const members = shown.filter((friend) => groupOf(friend) === group);
          return (
            <PlayerGroup key={group} title={`${heading} — ${members.length}`}>
              {members
                .filter((friend) => mounted.has(friend))
                .map((friend) => (
                  <FriendRow
                    key={friend.uuid}
                    friend={friend}
                    selected={friend.uuid === selected}
                    onSelect={onSelect}
                  />
                ))}
            </PlayerGroup>
          );
        })}
        {end}
      </div>
    </>
  );
}

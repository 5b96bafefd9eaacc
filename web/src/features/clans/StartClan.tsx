import { useEffect, useState, type FormEvent } from "react";
import { serviceApi } from "@/service";
import { toast } from "@/state";
import { Button, PlayerGroup, TextInput } from "@/ui";
import { loadTopClans, runClanAction, useClan } from "./clanStore";
import { ClanRow, ClanTag, MAX_DESCRIPTION_LENGTH, memberCount } from "./ClanTag";
import { Swatches } from "./Swatches";

const NAME_LENGTH = { min: 3, max: 24 };
const TAG_LENGTH = { min: 2, max: 5 };
const FALLBACK_COLOR = "#ffb31a";

function asTag(text: string): string {
  return text
    .replace(/[^A-Za-z0-9]/g, "")
    .toUpperCase()
    .slice(0, TAG_LENGTH.max);
}

function BiggestClans() {
  const top = useClan((state) => state.top);
  useEffect(() => void loadTopClans(), []);
  return (
    <PlayerGroup title="Biggest clans">
      {(top ?? []).map((clan) => (
        <ClanRow key={clan.id} clan={clan} detail={memberCount(clan.size)} />
      ))}
    </PlayerGroup>
  );
}

export function StartClan({ colors }: { colors: string[] }) {
  const [typedName, setTypedName] = useState("");
  const [tag, setTag] = useState("");
  const [color, setColor] = useState(colors[0] ?? FALLBACK_COLOR);
  const [description, setDescription] = useState("");
  const [creating, setCreating] = useState(false);
  const name = typedName.trim();
  const isComplete = name.length >= NAME_LENGTH.min && tag.length >= TAG_LENGTH.min;

  async function create(event: FormEvent) {
    event.preventDefault();
    setCreating(true);
    const request = serviceApi.createClan({ name, tag, color, description: description.trim() });
    await runClanAction(request, () => toast(`${name} is ready`, "Invite your friends from here."));
    setCreating(false);
  }

  return (
    <>
      <header className="clan-intro">
        <h2>Start a clan</h2>
        <p>A name, a tag that shows next to everyone in it, and a color. You can invite up to 49 players.</p>
      </header>
      <form className="stack" onSubmit={create}>
        <div className="clan-preview">
          <ClanTag tag={tag || "TAG"} color={color} />
          {name ? <strong data-no-i18n>{name}</strong> : <strong>Your clan</strong>}
        </div>
        <div className="inline">
          <TextInput
            className="grow"
            placeholder="Clan name"
            maxLength={NAME_LENGTH.max}
            value={typedName}
            onChange={setTypedName}
          />
          <TextInput
            className="clan-tag-input"
            placeholder="TAG"
            value={tag}
            onChange={(text) => setTag(asTag(text))}
          />
        </div>
        <TextInput
          placeholder="What's it about? (optional)"
          maxLength={MAX_DESCRIPTION_LENGTH}
          value={description}
          onChange={setDescription}
        />
        <div className="clan-create">
          <Swatches colors={colors} value={color} onChange={setColor} />
          <Button type="submit" variant="primary" busy={creating} disabled={!isComplete}>
            Create clan
          </Button>
        </div>
      </form>
      <BiggestClans />
    </>
  );
}

import { useState, type FormEvent } from "react";
import { asPlayerName, PLAYER_NAME_LENGTH } from "@/lib";
import { serviceApi, type Clan } from "@/service";
import { toast } from "@/state";
import { Button, Field, TextArea, TextInput } from "@/ui";
import { runClanAction } from "./clanStore";
import { MAX_DESCRIPTION_LENGTH } from "./ClanTag";
import { Swatches } from "./Swatches";

function DescriptionEditor({ stored }: { stored: string }) {
  const [text, setText] = useState(stored);
  const save = () => runClanAction(serviceApi.updateClan({ description: text.trim() }), () => toast("Saved"));
  return (
    <div className="clan-about">
      <Field label="About the clan">
        <TextArea
          rows={2}
          maxLength={MAX_DESCRIPTION_LENGTH}
          placeholder="What the clan is about, when you play, how to join…"
          value={text}
          onChange={setText}
        />
      </Field>
      {text.trim() !== stored && (
        <Button size="sm" variant="primary" onClick={save}>
          Save
        </Button>
      )}
    </div>
  );
}

function InviteForm() {
  const [name, setName] = useState("");

  function invite(event: FormEvent) {
    event.preventDefault();
    setName("");
    void runClanAction(serviceApi.clanInvite(name), ({ username }) =>
      toast("Invite sent", `${username} gets it in the launcher.`),
    );
  }

  return (
    <form className="clan-invite" onSubmit={invite}>
      <Field label="Invite a player">
        <TextInput placeholder="Minecraft name" value={name} onChange={(text) => setName(asPlayerName(text))} />
      </Field>
      <Button type="submit" disabled={name.length < PLAYER_NAME_LENGTH.min}>
        Invite
      </Button>
    </form>
  );
}

/** What the leader and the officers can change. */
export function ClanControls({ clan, colors }: { clan: Clan; colors: string[] }) {
  const description = clan.description ?? "";
  return (
    <>
      <DescriptionEditor key={description} stored={description} />
      <div className="field">
        <span className="field-label">Color</span>
        <Swatches
          colors={colors}
          value={clan.color}
          onChange={(color) => runClanAction(serviceApi.updateClan({ color }))}
        />
      </div>
      <InviteForm />
    </>
  );
}

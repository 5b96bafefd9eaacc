import { useId, useState, type FormEvent } from "react";
import { MAX_PROFILE_NAME_LENGTH, orvel, PROFILE_RANGES, type LaunchProfileInput, type VersionEntry } from "@/bridge";
import { entryTitle } from "@/lib";
import { toast, useAction } from "@/state";
import { Button, Checkbox, Field, Modal, Select, TextInput } from "@/ui";
import "./profiles.css";

const MEMORY_STEP_MB = 512;

interface ProfileEditorProps {
  /** A stored profile, or just the `version` of a new one. */
  profile: LaunchProfileInput & { version: string };
  entries: VersionEntry[];
  onClose(): void;
}

/** A version that the catalogue lacks stays a choice, so that the list never shows another than will be saved. */
function versionChoices(entries: VersionEntry[], version: string) {
  const choices = entries.map((entry) => ({ value: entry.id, label: entryTitle(entry) }));
  return entries.some(({ id }) => id === version) ? choices : [{ value: version, label: version }, ...choices];
}

export function ProfileEditor({ profile, entries, onClose }: ProfileEditorProps) {
  const formId = useId();
  const [draft, setDraft] = useState(profile);
  const { run, busy } = useAction();
  const change = (fields: Partial<typeof draft>) => setDraft({ ...draft, ...fields });

  function save(event: FormEvent) {
    event.preventDefault();
    void run("Couldn't save the profile", async () => {
      const { saved } = await orvel.profiles.save(draft);
      toast("Profile saved", saved.name);
      onClose();
    });
  }

  const numberInput = (field: keyof typeof PROFILE_RANGES) => ({
    type: "number",
    ...PROFILE_RANGES[field],
    value: String(draft[field] ?? ""),
    onChange: (value: string) => change({ [field]: value }),
  });

  const actions = (
    <>
      <Button onClick={onClose}>Cancel</Button>
      <Button type="submit" form={formId} variant="primary" busy={busy} disabled={!draft.name?.trim()}>
        Save
      </Button>
    </>
  );

  return (
    <Modal title={profile.id ? "Edit profile" : "New profile"} width={520} actions={actions} onClose={onClose}>
      {/* Numbers out of range are clamped on saving, not refused. */}
      <form id={formId} className="stack" noValidate onSubmit={save}>
        <div className="profile-fields">
          <Field label="Name">
            <TextInput
              autoFocus
              maxLength={MAX_PROFILE_NAME_LENGTH}
              placeholder="PvP 1.8.9"
              value={draft.name ?? ""}
              onChange={(name) => change({ name })}
            />
          </Field>
          <Field label="Version">
            <Select
              options={versionChoices(entries, profile.version)}
              value={draft.version}
              onChange={(version) => change({ version })}
            />
          </Field>
        </div>
        <div className="profile-fields numbers">
          <Field label="Memory (MB)">
            <TextInput {...numberInput("memoryMb")} step={MEMORY_STEP_MB} placeholder="Same as Settings" />
          </Field>
          <Field label="Width">
            <TextInput {...numberInput("width")} placeholder="Default" />
          </Field>
          <Field label="Height">
            <TextInput {...numberInput("height")} placeholder="Default" />
          </Field>
        </div>
        <Checkbox checked={draft.fullscreen ?? false} onChange={(fullscreen) => change({ fullscreen })}>
          Start in fullscreen
        </Checkbox>
        <Field
          label="Java arguments"
          hint="Memory and garbage collector options only. Agents and classpath changes aren't allowed."
        >
          <TextInput
            className="profile-arguments"
            placeholder="-XX:+UseStringDeduplication"
            value={draft.jvmArgs ?? ""}
            onChange={(jvmArgs) => change({ jvmArgs })}
          />
        </Field>
      </form>
    </Modal>
  );
}

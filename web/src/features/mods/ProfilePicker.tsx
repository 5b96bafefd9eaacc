import type { VersionEntry } from "@/bridge";
import type { Flavor } from "@/lib";
import { translate } from "@/i18n";
import { Field } from "@/ui";
import type { GameProfile } from "./gameProfile";

const GROUPS: { flavor: Flavor; label: string }[] = [
  { flavor: "orvel", label: "Orvel" },
  { flavor: "fabric", label: "Fabric" },
  { flavor: "forge", label: "Forge" },
];

interface ProfilePickerProps {
  entries?: VersionEntry[];
  profile: GameProfile;
  onChange(id: string): void;
}

/** The group's word beside a profile the catalogue has not named yet, so that the option says what it is. */
function unlistedCaption({ label, flavor }: GameProfile): string {
  const group = GROUPS.find((candidate) => candidate.flavor === flavor)?.label ?? "Orvel";
  return `${label} · ${translate(group)}`;
}

/** An option holds only text, so its caption is translated here and the version beside it left alone. */
export function ProfilePicker({ entries = [], profile, onChange }: ProfilePickerProps) {
  const groups = GROUPS.map(({ flavor, label }) => ({ label, members: entries.filter((e) => e.flavor === flavor) }));
  return (
    <Field label="Minecraft">
      <select className="input mods-picker" value={profile.id} onChange={(event) => onChange(event.target.value)}>
        {!entries.some(({ id }) => id === profile.id) && (
          <option value={profile.id} data-no-i18n>
            {unlistedCaption(profile)}
          </option>
        )}
        {groups
          .filter(({ members }) => members.length > 0)
          .map(({ label, members }) => (
            <optgroup key={label} label={label}>
              {members.map(({ id, mc, flavor, tag }) => (
                <option key={id} value={id} data-no-i18n>
                  {`${mc} · ${translate(flavor === "forge" ? "Forge" : tag)}`}
                </option>
              ))}
            </optgroup>
          ))}
      </select>
    </Field>
  );
}

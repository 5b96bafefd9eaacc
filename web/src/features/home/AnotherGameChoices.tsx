import { UserPlus } from "lucide-react";
import type { ComponentProps } from "react";
import type { Account, VersionEntry } from "@/bridge";
import type { Flavor } from "@/lib";
import { PlayerHead } from "@/ui";

const GROUPS: [Flavor, title: string][] = [
  ["orvel", "Orvel"],
  ["fabric", "Fabric · your own mods"],
  ["forge", "Forge · your own mods"],
];

interface ChoicesProps<T> {
  value: T;
  onChange(value: T): void;
}

function Choice({ chosen, ...rest }: ComponentProps<"button"> & { chosen: boolean }) {
  return <button type="button" className="another-choice" aria-pressed={chosen} {...rest} />;
}

/** The value null is "Another nick". */
export function AccountChoices({ accounts, value, onChange }: ChoicesProps<string | null> & { accounts: Account[] }) {
  return (
    <div className="another-accounts">
      {accounts.map(({ id, name, type, active }) => (
        <Choice key={id} chosen={id === value} onClick={() => onChange(id)}>
          <PlayerHead uuid={id} name={name} />
          <span>
            <strong data-no-i18n>{name}</strong>
            <span>{type === "microsoft" ? "Premium" : "No premium"}</span>
            {active && <span> · playing now</span>}
          </span>
        </Choice>
      ))}
      <Choice chosen={value === null} onClick={() => onChange(null)}>
        <UserPlus className="another-nick" size={32} />
        <span>
          <strong>Another nick</strong>
          No premium, saved for next time
        </span>
      </Choice>
    </div>
  );
}

function VersionGroup({
  title,
  entries,
  value,
  onChange,
}: ChoicesProps<string> & { title: string; entries: VersionEntry[] }) {
  if (entries.length === 0) return null;
  return (
    <>
      <div className="muted another-group">{title}</div>
      {entries.map(({ id, mc, tag, installed }) => (
        <Choice
          key={id}
          chosen={id === value}
          title={installed ? "Ready" : "Downloads before opening"}
          onClick={() => onChange(id)}
        >
          <span>
            <strong>{mc}</strong>
            {installed ? tag || "Ready" : "Downloads first"}
          </span>
        </Choice>
      ))}
    </>
  );
}

export function VersionChoices({ catalogue, ...choice }: ChoicesProps<string> & { catalogue?: VersionEntry[] }) {
  return (
    <div className="another-versions">
      {catalogue?.length ? (
        GROUPS.map(([flavor, title]) => (
          <VersionGroup
            key={flavor}
            title={title}
            entries={catalogue.filter((entry) => entry.flavor === flavor)}
            {...choice}
          />
        ))
      ) : (
        <Choice chosen>
          <strong>{choice.value}</strong>
        </Choice>
      )}
    </div>
  );
}

/** The kinds of row that the sections are made of. */
import { useState, type ComponentProps } from "react";
import { orvel, type AppInfo, type Settings, type SystemVersions } from "@/bridge";
import { saveSettings, toastError, useSettings } from "@/state";
import { Button, Row, Segmented, TextInput, Toggle, type Choice } from "@/ui";

/** What the page reads once for all of its sections. */
export interface Facts {
  settings: Settings;
  info?: AppInfo;
  system?: SystemVersions;
}

/** Stands for a value that has not arrived yet. */
export const UNKNOWN = "…";

interface RowTexts {
  title: string;
  hint?: string;
}

type SettingOf<Value> = {
  [Key in keyof Settings]-?: NonNullable<Settings[Key]> extends Value ? Key : never;
}[keyof Settings];

export function SwitchRow({ title, hint, ...toggle }: RowTexts & Omit<ComponentProps<typeof Toggle>, "label">) {
  return (
    <Row title={title} hint={hint}>
      <Toggle label={title} {...toggle} />
    </Row>
  );
}

/** A switch for a setting that is on until the player turns it off. */
export function OptOutRow({ setting, ...texts }: RowTexts & { setting: SettingOf<boolean> }) {
  const checked = useSettings()?.[setting] !== false;
  return <SwitchRow {...texts} checked={checked} onChange={(on) => saveSettings({ [setting]: on })} />;
}

interface ChoiceRowProps<T> extends RowTexts {
  /** The row's name for the guided tour. */
  tour?: string;
  options: Choice<T>[];
  value: T;
  onChange(value: T): void;
}

export function ChoiceRow<T extends string | number>({ title, hint, tour, ...choice }: ChoiceRowProps<T>) {
  return (
    <Row title={title} hint={hint} data-tour={tour}>
      <Segmented label={title} {...choice} />
    </Row>
  );
}

/** A text setting that is saved on every edit. */
export function TextRow({
  title,
  hint,
  setting,
  placeholder,
}: RowTexts & { setting: SettingOf<string>; placeholder: string }) {
  const value = useSettings()?.[setting] ?? "";
  return (
    <Row title={title} hint={hint}>
      <TextInput
        className="settings-text"
        aria-label={title}
        placeholder={placeholder}
        value={value}
        onChange={(text) => saveSettings({ [setting]: text })}
      />
    </Row>
  );
}

export function ButtonRow({ title, hint, ...button }: RowTexts & ComponentProps<typeof Button>) {
  return (
    <Row title={title} hint={hint}>
      <Button size="sm" {...button} />
    </Row>
  );
}

/** State for a preference that its owner keeps in the page's own storage. */
export function usePreference<T>({ get, set }: { get(): T; set(value: T): unknown }): [T, (value: T) => void] {
  const [value, show] = useState(get);
  function change(next: T) {
    set(next);
    show(next);
  }
  return [value, change];
}

const reportUnopenedFolder = toastError("Couldn't open the folder");

export const openGameFolder = () => orvel.app.openGameDir().catch(reportUnopenedFolder);
export const openLogFolder = (version: string) => orvel.app.openLogs(version).catch(reportUnopenedFolder);

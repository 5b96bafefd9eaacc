import { orvel } from "@/bridge";
import { seasonalDecorationsOn, setSeasonalDecorations } from "@/shared/art";
import { LANGUAGES, setLanguage, storedLanguage } from "@/i18n";
import { emitPageEvent, ignore } from "@/lib";
import { saveAppearance, SCALES, storedAppearance } from "@/state";
import { ButtonRow, ChoiceRow, SwitchRow, usePreference } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

const LANGUAGE_OPTIONS = LANGUAGES.map(({ id, label }) => ({
  value: id,
  label: id === "auto" ? label : <span data-no-i18n>{label}</span>,
}));
const SCALE_OPTIONS = SCALES.map((scale) => ({ value: scale, label: `${Math.round(scale * 100)}%` }));

function saveSeasonal(seasonal: boolean) {
  setSeasonalDecorations(seasonal);
  orvel.settings.set({ seasonal }).catch(ignore);
}

export function AppearanceRows() {
  const [language, chooseLanguage] = usePreference({ get: storedLanguage, set: setLanguage });
  const [appearance, setAppearance] = usePreference({ get: storedAppearance, set: saveAppearance });
  const [seasonal, setSeasonal] = usePreference({ get: seasonalDecorationsOn, set: saveSeasonal });
  return (
    <>
      <ChoiceRow
        title={SETTINGS_CARDS.window.rows.language.title}
        hint={SETTINGS_CARDS.window.rows.language.hint}
        options={LANGUAGE_OPTIONS}
        value={language}
        onChange={chooseLanguage}
      />
      <ChoiceRow
        title={SETTINGS_CARDS.window.rows.launcherSize.title}
        hint={SETTINGS_CARDS.window.rows.launcherSize.hint}
        options={SCALE_OPTIONS}
        value={appearance.scale}
        onChange={(scale) => setAppearance({ ...appearance, scale })}
      />
      <SwitchRow
        title={SETTINGS_CARDS.window.rows.reduceAnimations.title}
        hint={SETTINGS_CARDS.window.rows.reduceAnimations.hint}
        checked={appearance.reduceMotion}
        onChange={(reduceMotion) => setAppearance({ ...appearance, reduceMotion })}
      />
      <ButtonRow
        title={SETTINGS_CARDS.window.rows.launcherTour.title}
        hint={SETTINGS_CARDS.window.rows.launcherTour.hint}
        onClick={() => emitPageEvent("orvel:tour")}
      >
        Show the tour
      </ButtonRow>
      <SwitchRow
        title={SETTINGS_CARDS.window.rows.seasonalDecorations.title}
        hint={SETTINGS_CARDS.window.rows.seasonalDecorations.hint}
        checked={seasonal}
        onChange={setSeasonal}
      />
    </>
  );
}

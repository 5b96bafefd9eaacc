import { orvel } from "@/bridge";
import { seasonalDecorationsOn, setSeasonalDecorations } from "@/features/art";
import { LANGUAGES, setLanguage, storedLanguage } from "@/i18n";
import { emitPageEvent, ignore } from "@/lib";
import { saveAppearance, SCALES, storedAppearance } from "@/state";
import { ButtonRow, ChoiceRow, SwitchRow, usePreference } from "../rows";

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
        title="Language"
        hint="Auto follows your system language"
        options={LANGUAGE_OPTIONS}
        value={language}
        onChange={chooseLanguage}
      />
      <ChoiceRow
        title="Launcher size"
        hint="Makes everything in the launcher bigger or smaller"
        options={SCALE_OPTIONS}
        value={appearance.scale}
        onChange={(scale) => setAppearance({ ...appearance, scale })}
      />
      <SwitchRow
        title="Reduce animations"
        hint="Turns off motion and transitions in the launcher"
        checked={appearance.reduceMotion}
        onChange={(reduceMotion) => setAppearance({ ...appearance, reduceMotion })}
      />
      <ButtonRow
        title="Launcher tour"
        hint="A one-minute walk through where everything is: playing, versions, FPS, cosmetics and friends"
        onClick={() => emitPageEvent("orvel:tour")}
      >
        Show the tour
      </ButtonRow>
      <SwitchRow
        title="Seasonal decorations"
        hint="Halloween, winter and other seasons decorate the home screen and the startup window"
        checked={seasonal}
        onChange={setSeasonal}
      />
    </>
  );
}

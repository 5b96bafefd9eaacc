/** Keys as they are printed on the player's keyboard, which differ by language for a few. */
const NAMED_KEYS = new Set(["Ctrl", "Shift", "Right Shift", "Esc", "Enter"]);

export function KeyCaps({ keys }: { keys: string[] }) {
  return (
    <span className="key-caps">
      {keys.map((key) => (
        <kbd key={key} data-no-i18n={NAMED_KEYS.has(key) ? undefined : true}>
          {key}
        </kbd>
      ))}
    </span>
  );
}

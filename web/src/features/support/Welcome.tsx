import { CATEGORIES } from "./categories";

/** What the page shows until a ticket is opened. */
export function Welcome({ onStart }: { onStart(): void }) {
  return (
    <div className="sp-welcome">
      <h2>How can we help?</h2>
      <p className="muted">Pick a ticket on the left, or start a new one. Most tickets get an answer within a day.</p>
      <div className="sp-categories">
        {CATEGORIES.map(({ id, label, hint, icon: Icon }) => (
          <button key={id} type="button" className="sp-category" onClick={onStart}>
            <Icon size={20} />
            <span className="grow">
              <strong>{label}</strong>
              <span>{hint}</span>
            </span>
          </button>
        ))}
      </div>
    </div>
  );
}

import { Star } from "lucide-react";
import { useState } from "react";
import { Button, classes, TextArea } from "@/ui";

const WORDS = ["Bad", "Not great", "Okay", "Good", "Excellent"];

interface TicketRatingProps {
  busy: boolean;
  onRate(rating: number, note: string): void;
}

/** Up to five stars for how the ticket went, with an optional word on it. */
export function TicketRating({ busy, onRate }: TicketRatingProps) {
  const [chosen, setChosen] = useState(0);
  const [hovered, setHovered] = useState(0);
  const [note, setNote] = useState("");
  const shown = hovered || chosen;

  return (
    <div className="sp-rating">
      <strong>How did we do?</strong>
      <div className="sp-stars" onMouseLeave={() => setHovered(0)}>
        {WORDS.map((_, index) => (
          <button
            key={index}
            type="button"
            className={classes("sp-star", index < shown && "lit")}
            aria-label={`${index + 1} of 5`}
            aria-pressed={chosen === index + 1}
            onMouseEnter={() => setHovered(index + 1)}
            onClick={() => setChosen(index + 1)}
          >
            <Star size={22} />
          </button>
        ))}
        {shown > 0 && <span className="sp-star-word">{WORDS[shown - 1]}</span>}
      </div>
      {chosen > 0 && (
        <>
          <TextArea
            rows={2}
            maxLength={500}
            placeholder="Anything we could do better? (optional)"
            value={note}
            onChange={setNote}
          />
          <Button variant="primary" size="sm" busy={busy} onClick={() => onRate(chosen, note.trim())}>
            Send rating
          </Button>
        </>
      )}
    </div>
  );
}

import { Smile } from "lucide-react";
import { useState } from "react";
import { classes, IconButton, Popover, SearchInput } from "@/ui";
import { CATEGORY_TABS, EMOJI_TABLE } from "./emoji";

interface EmojiPickerProps {
  onPick(emoji: string): void;
}

function EmojiPicker({ onPick }: EmojiPickerProps) {
  const [category, setCategory] = useState(CATEGORY_TABS[0]?.category);
  const [typed, setTyped] = useState("");
  const wanted = typed.trim().toLowerCase();
  const shown = EMOJI_TABLE.filter((row) => (wanted ? row.keywords.includes(wanted) : row.category === category));

  function showCategory(name: string) {
    setCategory(name);
    setTyped("");
  }

  return (
    <div className="chat-emoji" data-no-i18n>
      <div className="chat-emoji-tabs">
        {CATEGORY_TABS.map((tab) => (
          <button
            key={tab.category}
            type="button"
            title={tab.category}
            className={classes(!wanted && tab.category === category && "active")}
            onClick={() => showCategory(tab.category)}
          >
            {tab.emoji}
          </button>
        ))}
      </div>
      <SearchInput autoFocus placeholder="Search emoji" value={typed} onChange={setTyped} />
      <div className="chat-emoji-grid">
        {shown.map(({ emoji, keywords }) => (
          <button key={emoji} type="button" title={keywords.split(" ")[0]} onClick={() => onPick(emoji)}>
            {emoji}
          </button>
        ))}
        {shown.length === 0 && <p className="list-hint">No emoji found</p>}
      </div>
    </div>
  );
}

export function EmojiButton({ onPick }: EmojiPickerProps) {
  const [open, setOpen] = useState(false);
  const button = (
    <IconButton variant="subtle" icon={Smile} label="Emoji" aria-expanded={open} onClick={() => setOpen(!open)} />
  );
  return (
    <Popover above align="start" open={open} onClose={() => setOpen(false)} anchor={button}>
      <EmojiPicker onPick={onPick} />
    </Popover>
  );
}

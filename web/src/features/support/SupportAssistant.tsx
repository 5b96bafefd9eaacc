import { ArrowLeft, Bot, Send, UserRound } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { Ticket } from "@/service";
import { Button, classes, IconButton, TextArea } from "@/ui";
import { scrollToEnd } from "./ticketText";
import { useAssistant } from "./useAssistant";

const GREETING =
  "Hi! Tell me what's going on: a crash, low FPS, coins that didn't arrive, a cosmetic that doesn't show... I'll try to fix it with you, and if I can't, I'll pass it to the team.";

interface SupportAssistantProps {
  onCreated(ticket: Ticket): void;
  /** To the form, when there is nothing to hand over. */
  onSkip(): void;
  onBack(): void;
}

/** `ours` is the launcher's own text; the rest is the conversation, which stays as written. */
function Bubble({ mine, ours = false, children }: { mine: boolean; ours?: boolean; children: string }) {
  return (
    <div className={classes("sp-bubble", mine ? "mine" : "theirs")} data-no-i18n={!ours || undefined}>
      {children}
    </div>
  );
}

export function SupportAssistant({ onCreated, onSkip, onBack }: SupportAssistantProps) {
  const { messages, input, setInput, waiting, proposal, handingOver, send, handOver } = useAssistant(onCreated, onSkip);
  const [note, setNote] = useState("");
  const view = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLTextAreaElement>(null);
  useEffect(() => scrollToEnd(view.current), [messages, waiting, proposal]);
  // The field is disabled while an answer is awaited, which takes the focus away.
  useEffect(() => {
    if (!waiting) field.current?.focus();
  }, [waiting]);

  return (
    <div className="sp-assistant">
      <header className="sp-assistant-head">
        <Button variant="subtle" size="sm" icon={ArrowLeft} onClick={onBack}>
          Back
        </Button>
        <Bot size={22} className="sp-assistant-mark" />
        <div className="grow">
          <h2>Orvel Assistant</h2>
          <p className="muted">
            Most problems get fixed in a minute. If not, a person takes over with this whole conversation.
          </p>
        </div>
      </header>
      <div ref={view} className="sp-conversation">
        {messages.length === 0 && (
          <Bubble mine={false} ours>
            {GREETING}
          </Bubble>
        )}
        {messages.map(({ role, content }, index) => (
          <Bubble key={index} mine={role === "user"}>
            {content}
          </Bubble>
        ))}
        {waiting && (
          <div className="sp-bubble theirs sp-typing" aria-label="The assistant is typing">
            <i />
            <i />
            <i />
          </div>
        )}
        {proposal && (
          <div className="sp-proposal">
            <strong>A staff member can take it from here</strong>
            <p>We'll open a ticket with this conversation. Add anything else they should know:</p>
            <TextArea
              rows={2}
              maxLength={1500}
              placeholder="Optional: receipt ID, server, when it started..."
              value={note}
              onChange={setNote}
            />
            <Button variant="primary" size="sm" busy={handingOver} onClick={() => void handOver(note)}>
              Open ticket
            </Button>
          </div>
        )}
      </div>
      <div className="sp-compose">
        <TextArea
          ref={field}
          rows={1}
          maxLength={2000}
          placeholder={messages.length === 0 ? "Describe the problem" : "Reply..."}
          value={input}
          disabled={waiting}
          onChange={setInput}
          onKeyDown={(event) => {
            if (event.key !== "Enter" || event.shiftKey) return;
            event.preventDefault();
            void send();
          }}
        />
        <IconButton variant="primary" icon={Send} label="Send" disabled={waiting} onClick={() => void send()} />
      </div>
      <footer className="sp-assistant-foot">
        <Button size="sm" icon={UserRound} disabled={handingOver} onClick={() => void handOver(note)}>
          Talk to a person
        </Button>
        <span className="muted">Automatic answers can be wrong. It never needs your password or payment details.</span>
      </footer>
    </div>
  );
}

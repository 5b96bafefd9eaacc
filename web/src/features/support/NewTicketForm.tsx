import { ArrowLeft, Send } from "lucide-react";
import { useState } from "react";
import { serviceApi, type Ticket } from "@/service";
import { toast, useAction } from "@/state";
import { Button, Chip, Field, TextArea, TextInput } from "@/ui";
import { CATEGORIES } from "./categories";

const MAX_SUBJECT = 120;
const MAX_DETAILS = 5000;

const PLACEHOLDERS: Record<string, string> = {
  PAYMENT: "When did you pay, how much, and with what? A receipt ID helps us find it fast.",
  REPORT: "Who, where and when. Link screenshots or clips if you have them.",
};
const PLACEHOLDER = "What were you doing, what happened, and what did you expect?";

/** Whether a draft says enough to be sent. */
export const isSendable = (subject: string, details: string) =>
  subject.trim().length >= 4 && details.trim().length >= 10;

interface NewTicketFormProps {
  onCreated(ticket: Ticket): void;
  onCancel(): void;
}

export function NewTicketForm({ onCreated, onCancel }: NewTicketFormProps) {
  const [category, setCategory] = useState("BUG");
  const [subject, setSubject] = useState("");
  const [details, setDetails] = useState("");
  const { run, busy } = useAction();
  const send = () =>
    run("Couldn't open the ticket", async () => {
      const { ticket } = await serviceApi.newTicket(category, subject.trim(), details.trim());
      toast(`Ticket #${ticket.number} opened`, "We'll reply here as soon as we can.");
      onCreated(ticket);
    });

  return (
    <div className="sp-form">
      <Button variant="subtle" size="sm" icon={ArrowLeft} onClick={onCancel}>
        Back
      </Button>
      <h2>New ticket</h2>
      <div className="sp-chips" role="group" aria-label="Category">
        {CATEGORIES.map(({ id, label, icon: Icon }) => (
          <Chip key={id} active={category === id} onClick={() => setCategory(id)}>
            <Icon size={14} />
            {label}
          </Chip>
        ))}
      </div>
      <Field label="Subject">
        <TextInput
          autoFocus
          maxLength={MAX_SUBJECT}
          placeholder="One line: what's wrong?"
          value={subject}
          onChange={setSubject}
        />
      </Field>
      <Field label="Details" hint={`${details.length}/${MAX_DETAILS}`}>
        <TextArea
          rows={7}
          maxLength={MAX_DETAILS}
          placeholder={PLACEHOLDERS[category] ?? PLACEHOLDER}
          value={details}
          onChange={setDetails}
        />
      </Field>
      <div className="sp-form-actions">
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="primary" icon={Send} busy={busy} disabled={!isSendable(subject, details)} onClick={send}>
          Send
        </Button>
      </div>
    </div>
  );
}

import { ArrowLeft, RotateCcw } from "lucide-react";
import { useEffect, useRef } from "react";
import { usePageEvent } from "@/lib";
import { serviceApi, type Ticket } from "@/service";
import { toast, useAction, useLoad } from "@/state";
import { Button, IconButton, Skeleton } from "@/ui";
import { categoryOf, statusLabel } from "./categories";
import { ReplyBox } from "./ReplyBox";
import { TicketRating } from "./TicketRating";
import { TicketThread } from "./TicketThread";
import { REOPEN_MS, scrollToEnd, ticketAge } from "./ticketText";

interface TicketViewProps {
  number: number;
  onChanged(): void;
  onBack(): void;
}

type Change = (ticket: number) => Promise<{ ticket: Ticket }>;

/** Whether a closed ticket is still young enough to reopen. */
export const canReopen = ({ closedAt }: Ticket, now = Date.now()) =>
  Boolean(closedAt) && now - Date.parse(closedAt!) < REOPEN_MS;

function useTicket(number: number, onChanged: () => void) {
  const loaded = useLoad(() => serviceApi.ticket(number), { key: number, failure: "Couldn't open that ticket" });
  usePageEvent("orvel:ticket", (changed) => changed === number && void loaded.reload());
  const { run, busy } = useAction();
  /** `thanks` is the toast that tells of success, where the change does not show by itself. */
  const change = (thanks: string | null, send: Change) =>
    run("That didn't work", async () => {
      loaded.setData(await send(number));
      onChanged();
      if (thanks) toast(thanks);
    });
  return { ticket: loaded.data?.ticket, busy, change };
}

function Closing({ ticket, busy, onReopen }: { ticket: Ticket; busy: boolean; onReopen(): void }) {
  if (!canReopen(ticket))
    return <p className="sp-closed">This ticket is closed. Open a new one if you still need help.</p>;
  return (
    <div className="sp-closed">
      <span>This ticket is closed.</span>
      <Button size="sm" icon={RotateCcw} busy={busy} onClick={onReopen}>
        Reopen ticket
      </Button>
    </div>
  );
}

function Head({ ticket, onBack }: { ticket: Ticket; onBack(): void }) {
  const { number, subject, status, category, createdAt } = ticket;
  return (
    <header className="sp-ticket-head">
      <IconButton variant="subtle" size="sm" icon={ArrowLeft} label="Go back" onClick={onBack} />
      <div className="grow">
        <h2 data-no-i18n>{subject}</h2>
        <p className="muted">
          <span data-no-i18n>{`#${number}`}</span> · <span>{categoryOf(category).label}</span> ·{" "}
          <span>{`opened ${ticketAge(createdAt)}`}</span>
        </p>
      </div>
      <span className={`sp-pill status-${status.toLowerCase()}`}>{statusLabel(status)}</span>
    </header>
  );
}

/** One ticket's conversation, with what the player can do next. */
export function TicketView({ number, onChanged, onBack }: TicketViewProps) {
  const { ticket, busy, change } = useTicket(number, onChanged);
  const thread = ticket?.thread ?? [];
  const view = useRef<HTMLDivElement>(null);
  useEffect(() => scrollToEnd(view.current), [thread.length]);
  if (!ticket) return <Skeleton count={3} height={64} />;

  const { status, rating } = ticket;
  const finished = status === "RESOLVED" || status === "CLOSED";
  const rate = (stars: number, note: string) =>
    change("Thanks for your rating", (at) => serviceApi.rateTicket(at, stars, note));
  return (
    <div className="sp-ticket">
      <Head ticket={ticket} onBack={onBack} />
      <div ref={view} className="sp-thread">
        <TicketThread items={thread} />
      </div>
      {finished &&
        (rating ? (
          <p className="sp-rated">{`You rated this ${rating}/5. Thanks for telling us.`}</p>
        ) : (
          <TicketRating busy={busy} onRate={(stars, note) => void rate(stars, note)} />
        ))}
      {status === "CLOSED" ? (
        <Closing ticket={ticket} busy={busy} onReopen={() => void change("Ticket reopened", serviceApi.reopenTicket)} />
      ) : (
        <ReplyBox
          busy={busy}
          onSend={(text) => change(null, (at) => serviceApi.replyTicket(at, text))}
          onClose={() => void change("Ticket closed", serviceApi.closeTicket)}
        />
      )}
    </div>
  );
}

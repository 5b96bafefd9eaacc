import type { Ticket } from "@/service";
import { classes, Skeleton } from "@/ui";
import { categoryOf, statusLabel } from "./categories";
import { ticketAge } from "./ticketText";

interface TicketListProps {
  tickets: Ticket[] | null;
  open: number | null;
  onOpen(number: number): void;
}

function TicketRow({ ticket, open, onOpen }: { ticket: Ticket } & Omit<TicketListProps, "tickets">) {
  const { number, subject, status, updatedAt } = ticket;
  const Icon = categoryOf(ticket.category).icon;
  return (
    <button
      type="button"
      className={classes("sp-row", open === number && "active")}
      aria-current={open === number || undefined}
      onClick={() => onOpen(number)}
    >
      <Icon size={16} className="sp-row-icon" />
      <span className="grow">
        <span className="sp-row-subject ellipsis" data-no-i18n>
          {subject}
        </span>
        <span className="sp-row-meta">
          <span data-no-i18n>{`#${number}`}</span> · {ticketAge(updatedAt)}
        </span>
      </span>
      <span className={`sp-dot status-${status.toLowerCase()}`} title={statusLabel(status)} />
    </button>
  );
}

/** The player's tickets, those still going first. */
export function TicketList({ tickets, open, onOpen }: TicketListProps) {
  if (!tickets) return <Skeleton count={4} height={52} className="sp-row-skeleton" />;
  if (tickets.length === 0)
    return (
      <div className="sp-list-empty">
        <strong>No tickets yet</strong>
        <p>If something's wrong, open one and we'll take a look.</p>
      </div>
    );
  const closed = tickets.filter(({ status }) => status === "CLOSED");
  const going = tickets.filter(({ status }) => status !== "CLOSED");
  const rows = (list: Ticket[]) =>
    list.map((ticket) => <TicketRow key={ticket.number} ticket={ticket} open={open} onOpen={onOpen} />);
  return (
    <>
      {rows(going)}
      {closed.length > 0 && <div className="list-heading sp-separator">Closed</div>}
      {rows(closed)}
    </>
  );
}

import type { TicketItem } from "@/service";
import { appStore } from "@/state";
import { Badge, classes, PlayerHead } from "@/ui";
import { closedByService, eventText, ticketAge } from "./ticketText";

/** The author's name stays apart from our words, so that no name is ever taken for a text to translate. */
function StatusChange({ item }: { item: TicketItem }) {
  const who = item.author?.username;
  const line = closedByService(item) ? (
    <span>Closed automatically after a week without a reply</span>
  ) : (
    <>
      {who ? <b data-no-i18n>{who}</b> : <b>Someone</b>} <span>{eventText(item)}</span>
    </>
  );
  return (
    <div className="sp-event">
      {line} · {ticketAge(item.createdAt)}
    </div>
  );
}

function Message({ item }: { item: TicketItem }) {
  const { author, fromStaff, body, createdAt } = item;
  const mine = !fromStaff && author?.uuid === appStore.getState().user?.uuid;
  const name = author?.username || "Orvel";
  return (
    <article className={classes("sp-message", fromStaff && "staff", mine && "mine")}>
      {author ? (
        <PlayerHead uuid={author.uuid} name={name} size={28} />
      ) : (
        <span className="sp-orvel-head" aria-hidden />
      )}
      <div className="grow">
        <header>
          <strong data-no-i18n>{name}</strong>
          {fromStaff && <Badge tone="accent">Team</Badge>}
          <span className="muted">{ticketAge(createdAt)}</span>
        </header>
        <p className="sp-body selectable" data-no-i18n>
          {body}
        </p>
      </div>
    </article>
  );
}

/** The messages and status changes of a ticket, oldest first. */
export function TicketThread({ items }: { items: TicketItem[] }) {
  return items.map((item) =>
    item.event ? <StatusChange key={item.id} item={item} /> : <Message key={item.id} item={item} />,
  );
}

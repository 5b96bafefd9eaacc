/** The small rules of tickets: ages, status changes, the subject of a hand-over. */
import { cutText, DAY, MINUTE } from "@/lib";
import type { AssistantMessage, HandOver, TicketItem } from "@/service";

/** A closed ticket can be reopened for two weeks. */
export const REOPEN_MS = 14 * DAY;

export function ticketAge(date: string, now = Date.now()): string {
  const minutes = Math.floor((now - Date.parse(date)) / MINUTE);
  if (minutes < 1) return "just now";
  if (minutes < 60) return `${minutes}m ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  const days = Math.floor(hours / 24);
  if (days < 30) return `${days}d ago`;
  return new Date(date).toLocaleDateString("en-US", { day: "numeric", month: "short" });
}

const EVENT_TEXTS: Record<string, string> = {
  "status:RESOLVED": "marked this as resolved",
  "status:CLOSED": "closed the ticket",
  "status:OPEN": "reopened the ticket",
  "status:PENDING": "is waiting for your reply",
};

/** A ticket that nobody closed was closed by the service, after a week of silence. */
export const closedByService = ({ event, author }: TicketItem) => event === "status:CLOSED" && !author;

/** What the author of a status change did, to follow their name. */
export function eventText({ event = "" }: TicketItem): string {
  return EVENT_TEXTS[event] ?? event.replace("status:", "set the status to ").toLowerCase();
}

const MAX_SUBJECT = 80;

/** What a ticket opened from the assistant is about: its proposal, or the player's first words. */
export function handOverTopic(messages: AssistantMessage[], proposal: HandOver | null): HandOver {
  if (proposal) return { ...proposal, subject: fullSubject(proposal.subject) };
  const first = messages.find(({ role }) => role === "user")?.content ?? "Help";
  const subject = [...first].length > MAX_SUBJECT ? `${cutText(first, MAX_SUBJECT - 3)}...` : first;
  return { category: "OTHER", subject: fullSubject(subject) };
}

/** The service wants at least four characters. */
const fullSubject = (subject: string) => (subject.length >= 4 ? subject : `Help: ${subject}`);

/** Shows the newest of a conversation; its style sheet makes the move smooth. */
export function scrollToEnd(view: HTMLElement | null) {
  if (view) view.scrollTop = view.scrollHeight;
}

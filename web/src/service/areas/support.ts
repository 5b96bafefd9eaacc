import { http, path } from "../request";
import type { CrashReport } from "./crashReport";

export type { CrashReport } from "./crashReport";

export type TicketStatus = "OPEN" | "PENDING" | "RESOLVED" | "CLOSED";

export interface TicketAuthor {
  uuid: string;
  username: string;
}

/** A message, or a change of status when `event` is set ("status:" and the new status). */
export interface TicketItem {
  id: string;
  event?: string;
  body?: string;
  author?: TicketAuthor | null;
  fromStaff: boolean;
  createdAt: string;
}

export interface Ticket {
  number: number;
  subject: string;
  category: string;
  /** "PENDING" while the ticket waits for the player. */
  status: TicketStatus;
  createdAt: string;
  updatedAt: string;
  closedAt?: string | null;
  /** 1 to 5 stars, once rated. */
  rating?: number | null;
  thread?: TicketItem[];
}

export interface AssistantMessage {
  role: "user" | "assistant";
  content: string;
}

/** What the assistant suggests a person should look into. */
export interface HandOver {
  category: string;
  subject: string;
}

interface TicketAnswer {
  ticket: Ticket;
}

export interface CrashReportAnswer {
  ok?: boolean;
  /** What the team already knows helps. */
  fix?: string;
  /** How many players sent the same crash. */
  reports?: number;
}

export const supportApi = {
  tickets: () => http.get<{ tickets: Ticket[] }>("/api/v1/tickets"),
  ticket: (number: number) => http.get<TicketAnswer>(path`/api/v1/tickets/${number}`),
  newTicket: (category: string, subject: string, body: string) =>
    http.post<TicketAnswer>("/api/v1/tickets", { category, subject, body }),
  replyTicket: (number: number, body: string) =>
    http.post<TicketAnswer>(path`/api/v1/tickets/${number}/messages`, { body }),
  closeTicket: (number: number) => http.post<TicketAnswer>(path`/api/v1/tickets/${number}/close`),
  reopenTicket: (number: number) => http.post<TicketAnswer>(path`/api/v1/tickets/${number}/reopen`),
  rateTicket: (number: number, rating: number, note: string) =>
    http.post<TicketAnswer>(path`/api/v1/tickets/${number}/rate`, { rating, note }),
  assistantStatus: () => http.get<{ enabled?: boolean }>("/api/v1/tickets/assistant"),
  assistant: (messages: AssistantMessage[]) =>
    http.post<{ reply: string; escalate?: HandOver | null }>("/api/v1/tickets/assistant", { messages }),
  escalate: (category: string, subject: string, note: string, messages: AssistantMessage[]) =>
    http.post<TicketAnswer>("/api/v1/tickets/assistant/escalate", { category, subject, note, messages }),
  reportCrash: (report: CrashReport) => http.post<CrashReportAnswer>("/api/v1/support/crash", report),
};

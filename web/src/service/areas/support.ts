import { http, path } from "../request";

export interface TicketSummary {
  number: number;
  subject: string;
  /** "PENDING" while the ticket waits for the player. */
  status: string;
}

export interface CrashReport {
  signature: string;
  title: string;
  mc: string;
  launcher: string;
  hint: string;
  sample: string;
}

export interface CrashReportAnswer {
  ok?: boolean;
  /** What the team already knows helps. */
  fix?: string;
  /** How many players sent the same crash. */
  reports?: number;
}

export const supportApi = {
  tickets: () => http.get<{ tickets: TicketSummary[] }>("/api/v1/tickets"),
  ticket: (number: number) => http.get(path`/api/v1/tickets/${number}`),
  newTicket: (category: string, subject: string, body: string) =>
    http.post<{ ticket: { number: number } }>("/api/v1/tickets", { category, subject, body }),
  replyTicket: (number: number, body: string) => http.post(path`/api/v1/tickets/${number}/messages`, { body }),
  closeTicket: (number: number) => http.post(path`/api/v1/tickets/${number}/close`),
  reopenTicket: (number: number) => http.post(path`/api/v1/tickets/${number}/reopen`),
  rateTicket: (number: number, rating: number, note: string) =>
    http.post(path`/api/v1/tickets/${number}/rate`, { rating, note }),
  assistantStatus: () => http.get("/api/v1/tickets/assistant"),
  assistant: (messages: object[]) => http.post("/api/v1/tickets/assistant", { messages }),
  escalate: (category: string, subject: string, note: string, messages: object[]) =>
    http.post("/api/v1/tickets/assistant/escalate", { category, subject, note, messages }),
  reportCrash: (report: CrashReport) => http.post<CrashReportAnswer>("/api/v1/support/crash", report),
};

import { Bug, CreditCard, Flag, HelpCircle, UserRound, type LucideIcon } from "lucide-react";
import type { TicketStatus } from "@/service";

export interface Category {
  id: string;
  label: string;
  hint: string;
  icon: LucideIcon;
}

/** What a ticket can be about, in the order offered. */
export const CATEGORIES: Category[] = [
  { id: "BUG", label: "Bug or crash", hint: "Something broke in the client or launcher", icon: Bug },
  { id: "PAYMENT", label: "Payment", hint: "Coins that didn't arrive, refunds", icon: CreditCard },
  { id: "ACCOUNT", label: "Account", hint: "Login, linking, lost cosmetics", icon: UserRound },
  { id: "REPORT", label: "Report a player", hint: "Cheating, abuse, scams", icon: Flag },
  { id: "OTHER", label: "Something else", hint: "Questions and ideas", icon: HelpCircle },
];

const OTHER = CATEGORIES[CATEGORIES.length - 1]!;

/** A category the launcher does not know shows as "Something else". */
export function categoryOf(id: string): Category {
  return CATEGORIES.find((category) => category.id === id) ?? OTHER;
}

export const STATUS_LABELS: Record<TicketStatus, string> = {
  OPEN: "Waiting for the team",
  PENDING: "Waiting for you",
  RESOLVED: "Resolved",
  CLOSED: "Closed",
};

export function statusLabel(status: string): string {
  return STATUS_LABELS[status as TicketStatus] ?? status;
}

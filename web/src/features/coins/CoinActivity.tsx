import { ChevronDown } from "lucide-react";
import { useState } from "react";
import { DAY_AND_MONTH } from "@/lib";
import { formatCount, serviceApi, type Transaction } from "@/service";
import { useLoad } from "@/state";
import { classes, Skeleton } from "@/ui";

const SHOWN = 8;

const REASONS: Record<string, string> = {
  TOPUP: "Bought coins",
  BUY_COSMETIC: "Bought",
  GIFT_COSMETIC: "Gifted",
  ADMIN: "From the Orvel team",
  CODE: "Redeemed a code",
  REFUND: "Refund",
};

const loadRecent = () =>
  serviceApi
    .history()
    .then(({ transactions }) => transactions.slice(0, SHOWN))
    .catch(() => []);

function Entry({ reason, cosmetic, createdAt, delta }: Transaction) {
  return (
    <li>
      <span>{REASONS[reason] ?? reason}</span>
      <b className="grow ellipsis" data-no-i18n>
        {cosmetic}
      </b>
      <span className="muted">{new Date(createdAt).toLocaleDateString("en-US", DAY_AND_MONTH)}</span>
      <b className={classes("coins-delta sensitive", delta >= 0 && "gain")}>
        {`${delta >= 0 ? "+" : "−"}${formatCount(Math.abs(delta))}`}
      </b>
    </li>
  );
}

function Entries({ transactions }: { transactions: Transaction[] | undefined }) {
  if (!transactions) return <Skeleton height={60} />;
  if (transactions.length === 0) return <p className="muted">No coin activity yet.</p>;
  return (
    <ul>
      {transactions.map((transaction) => (
        <Entry key={transaction.id} {...transaction} />
      ))}
    </ul>
  );
}

export function CoinActivity() {
  // Undefined until the first opening, which is the one that loads.
  const [open, setOpen] = useState<boolean>();
  const recent = useLoad(loadRecent, { enabled: open !== undefined });
  return (
    <section className="coins-activity">
      <button type="button" aria-expanded={open ?? false} onClick={() => setOpen(!open)}>
        Recent coin activity
        <ChevronDown size={15} />
      </button>
      {open && <Entries transactions={recent.data} />}
    </section>
  );
}

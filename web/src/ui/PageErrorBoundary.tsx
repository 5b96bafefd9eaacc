import { TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import { Button } from "./Button";
import { ErrorBoundary } from "./ErrorBoundary";
import { Empty } from "./feedback";
import { Card } from "./layout";

/** Keeps a page's render error from taking the whole launcher down. Key it by route, so that leaving clears it. */
export function PageErrorBoundary({ children }: { children: ReactNode }) {
  return (
    <ErrorBoundary
      what="page"
      fallback={(message, retry) => (
        <Card padded role="alert">
          <Empty
            icon={TriangleAlert}
            title="This page hit a snag"
            text="Something went wrong while showing it. The rest of the launcher still works."
          >
            <code>{message}</code>
            <Button onClick={retry}>Try again</Button>
          </Empty>
        </Card>
      )}
    >
      {children}
    </ErrorBoundary>
  );
}

/** Keeps a card's render error to the card, so that the rest of its page goes on working. */
export function CardErrorBoundary({ children }: { children: ReactNode }) {
  return (
    <ErrorBoundary
      what="card"
      fallback={(message, retry) => (
        <div role="alert" className="notice card-error tone-bad">
          <p className="card-error-title">
            <TriangleAlert size={16} />
            <strong>This part couldn't be shown</strong>
          </p>
          <code className="card-error-cause" data-no-i18n>
            {message}
          </code>
          <Button size="sm" onClick={retry}>
            Try again
          </Button>
        </div>
      )}
    >
      {children}
    </ErrorBoundary>
  );
}

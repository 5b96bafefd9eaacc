import { X } from "lucide-react";
import { useEffect, useRef } from "react";
import { translate } from "@/i18n";
import { appStore, go, hasUnsavedWork, RELEASED_TOAST_MS, TOAST_MS, useApp, type Toast } from "@/state";
import { classes, useToastStack } from "@/ui";
import { NoticeSummary } from "./NoticeSummary";
import "./toasts.css";

/** A toast leads to another page, which would close what the player works on: they choose. */
function mayLeave(): boolean {
  return !hasUnsavedWork() || confirm(translate("Leave this page? What you made here isn't saved and will be lost."));
}

function ToastCard({ toast }: { toast: Toast }) {
  const { id, kind, cat, route, count, held } = toast;
  const { dismissToast, holdToast } = appStore.getState();
  const lifetime = held === false ? RELEASED_TOAST_MS : TOAST_MS;

  function open() {
    if (route && !mayLeave()) return;
    if (route) go(route);
    dismissToast(id);
  }

  return (
    <div
      role={kind === "error" ? "alert" : "status"}
      className={classes("toast", kind, `cat-${cat}`, route && "clickable", held && "held")}
      onClick={open}
      onMouseEnter={() => holdToast(id, true)}
      onMouseLeave={() => holdToast(id, false)}
    >
      <NoticeSummary notice={toast} />
      <button
        type="button"
        className="toast-dismiss"
        aria-label="Dismiss"
        onClick={(event) => {
          event.stopPropagation();
          dismissToast(id);
        }}
      >
        <X size={14} />
      </button>
      {/* A new key restarts the bar whenever the toast's timer restarts. */}
      <span key={`${count} ${lifetime}`} className="toast-time" style={{ animationDuration: `${lifetime}ms` }} />
    </div>
  );
}

export function Toasts() {
  const toasts = useApp((state) => state.toasts);
  const stack = useRef<HTMLDivElement>(null);
  const placed = useToastStack(stack, toasts.length > 0);
  useEffect(() => {
    if (placed) return;
    appStore.getState().pauseToasts(true);
    return () => appStore.getState().pauseToasts(false);
  }, [placed]);
  return (
    <div ref={stack} className={classes("toasts", !placed && "waiting")}>
      {toasts.map((toast) => (
        <ToastCard key={toast.id} toast={toast} />
      ))}
    </div>
  );
}

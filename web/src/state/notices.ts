/** Toasts, the inbox that files every one of them, and do not disturb. */
import type { StateCreator } from "zustand";
import { isObject, localStore } from "@/lib";
import type { Route } from "./navigation";

export type NoticeKind = "info" | "error";
export type NoticeCategory =
  NoticeKind | "friend" | "request" | "message" | "party" | "call" | "live" | "coins" | "support" | "news" | "clan";

export interface ToastOptions {
  cat?: NoticeCategory;
  /** The player whose head is shown. */
  uuid?: string;
  /** The page that a click opens. */
  route?: Route;
}

export interface NoticeContent extends ToastOptions {
  id: number;
  title: string;
  body?: string;
  kind: NoticeKind;
  cat: NoticeCategory;
  /** How many times the same notice arrived. */
  count: number;
}

export interface Toast extends NoticeContent {
  /** The pointer rests on it. Undefined until it first does. */
  held?: boolean;
}

/** Something on the service that waits for the player: a friend request, unread messages, an invite. */
export interface WaitingNotice {
  key: string;
  title: string;
  body: string;
  cat: NoticeCategory;
  uuid: string;
  /** How much of a badge it accounts for: a friend's unread messages count one each. */
  count: number;
  /** Only the rail counts invites to a server. */
  onRailOnly: boolean;
  /** Where a click takes the player. */
  open(): void;
}

export interface InboxEntry extends NoticeContent {
  at: number;
  read: boolean;
}

export interface NoticeState {
  toasts: Toast[];
  /** The inbox, newest first. */
  history: InboxEntry[];
  dnd: boolean;
  toast(title: string, body?: string, kind?: NoticeKind, options?: ToastOptions): void;
  dismissToast(id: number): void;
  holdToast(id: number, held: boolean): void;
  /** While no toast can be shown without covering a control, their time stands still. */
  pauseToasts(paused: boolean): void;
  markRead(id: number): void;
  markAllRead(): void;
  clearHistory(): void;
  setDnd(on: boolean): void;
}

export const TOAST_MS = 5200;
export const RELEASED_TOAST_MS = 2500;
const MAX_TOASTS = 4;
const MAX_INBOX_ENTRIES = 60;
const INBOX_KEY = "orvel.inbox";
const DND_KEY = "orvel.dnd";

function loadInbox(): InboxEntry[] {
  const stored = localStore.getJson(INBOX_KEY);
  if (!Array.isArray(stored)) return [];
  return stored.filter((entry) => isObject(entry) && typeof entry.title === "string").slice(0, MAX_INBOX_ENTRIES);
}

function isRepeat(a: NoticeContent, b: NoticeContent): boolean {
  return a.title === b.title && (a.body ?? "") === (b.body ?? "") && a.cat === b.cat;
}

function updated<T extends { id: number }>(list: T[], id: number, change: Partial<T>): T[] {
  return list.map((item) => (item.id === id ? { ...item, ...change } : item));
}

export const createNotices: StateCreator<NoticeState> = (set, get) => {
  const storedInbox = loadInbox();
  const timers = new Map<number, ReturnType<typeof setTimeout>>();
  /** While the stack waits for room no toast shows, so none runs out: not one that comes, nor one the pointer leaves. */
  let paused = false;
  let lastId = Math.max(0, ...storedInbox.map(({ id }) => id).filter(Number.isFinite));

  function stopTimer(id: number) {
    clearTimeout(timers.get(id));
    timers.delete(id);
  }

  function dismissAfter(id: number, delayMs: number) {
    stopTimer(id);
    if (paused) return;
    const timer = setTimeout(() => get().dismissToast(id), delayMs);
    timers.set(id, timer);
  }

  function saveInbox(history: InboxEntry[]) {
    localStore.setJson(INBOX_KEY, history);
    set({ history });
  }

  function countRepeat({ id, count, held }: Toast) {
    set({ toasts: updated(get().toasts, id, { count: count + 1, held: held || undefined }) });
    if (!held) dismissAfter(id, TOAST_MS);
  }

  function popUp(notice: NoticeContent) {
    const id = ++lastId;
    set({ toasts: [...get().toasts, { ...notice, id, held: paused || undefined }].slice(-MAX_TOASTS) });
    dismissAfter(id, TOAST_MS);
  }

  return {
    toasts: [],
    history: storedInbox,
    dnd: localStore.getFlag(DND_KEY),
    toast(title, body, kind = "info", { cat = kind, uuid, route } = {}) {
      const { history, toasts, dnd } = get();
      const notice = { id: ++lastId, title, body, kind, cat, uuid, route, count: 1 };
      saveInbox([{ ...notice, at: Date.now(), read: false }, ...history].slice(0, MAX_INBOX_ENTRIES));
      const shown = toasts.find((toast) => isRepeat(toast, notice));
      if (shown) countRepeat(shown);
      else if (!dnd || kind === "error") popUp(notice);
    },
    dismissToast(id) {
      stopTimer(id);
      set({ toasts: get().toasts.filter((toast) => toast.id !== id) });
    },
    holdToast(id, held) {
      set({ toasts: updated(get().toasts, id, { held: held || paused }) });
      if (held) stopTimer(id);
      else dismissAfter(id, RELEASED_TOAST_MS);
    },
    pauseToasts(pause) {
      paused = pause;
      set({ toasts: get().toasts.map((toast) => ({ ...toast, held: pause || undefined })) });
      for (const { id } of get().toasts) dismissAfter(id, TOAST_MS);
    },
    markRead: (id) => saveInbox(updated(get().history, id, { read: true })),
    markAllRead: () => saveInbox(get().history.map((entry) => ({ ...entry, read: true }))),
    clearHistory: () => saveInbox([]),
    setDnd(dnd) {
      localStore.setFlag(DND_KEY, dnd);
      set({ dnd });
    },
  };
};

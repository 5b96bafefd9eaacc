import { useEffect, useRef, useState } from "react";
import { orvel } from "@/bridge";
import { eachAtMost, sameFields, SECOND, useInterval } from "@/lib";
import type { ListedServer } from "@/service";
import { useLoad } from "@/state";
import type { Status, Statuses } from "./listing";

const REFRESH_MS = 30 * SECOND;
const OFFLINE: Status = { online: false };
/** A ping can wait seconds for a server that never answers, so a few of those must not hold up the rest. */
const PINGS_AT_ONCE = 16;
/** Answers are shown together at most this often, so that a long list is not arranged again for each one. */
const SHOWN_EVERY_MS = 250;

/** What a card shows of an online server's answer. */
const SHOWN_FIELDS = ["motd", "favicon", "players", "max", "version", "ping"] as const;

/** Whether an answer shows the same as what is known already, so that its card need not render again. */
function sameStatus(known: Status | undefined, answer: Status): boolean {
  if (!known?.online || !answer.online) return known?.online === answer.online;
  return sameFields(known, answer, SHOWN_FIELDS);
}

/** The known statuses with the answers that changed something; the same map when none did. */
function withAnswers(known: Statuses, answers: Map<string, Status>): Statuses {
  const changed = [...answers].filter(([address, status]) => !sameStatus(known.get(address), status));
  return changed.length === 0 ? known : new Map([...known, ...changed]);
}

/** Collects answers and hands them on together, once per `SHOWN_EVERY_MS`. */
function useBatchedStatuses() {
  const [statuses, setStatuses] = useState<Statuses>(new Map());
  const waiting = useRef(new Map<string, Status>());
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  function showWaiting() {
    timer.current = undefined;
    const answers = waiting.current;
    waiting.current = new Map();
    setStatuses((known) => withAnswers(known, answers));
  }

  function add(address: string, status: Status) {
    waiting.current.set(address, status);
    timer.current ??= setTimeout(showWaiting, SHOWN_EVERY_MS);
  }

  /** Shows what is waiting now: the last answers are in. */
  function flush() {
    clearTimeout(timer.current);
    showWaiting();
  }
  return { statuses, add, flush };
}

/** Pings the servers now, whenever the list changes, and every half minute. */
export function useStatuses(servers: ListedServer[]) {
  const { statuses, add, flush } = useBatchedStatuses();

  async function ping({ address }: ListedServer) {
    add(address, await orvel.servers.ping(address).catch(() => OFFLINE));
  }

  const addresses = servers.map(({ address }) => address).join(" ");
  async function pingAll() {
    await eachAtMost(servers, PINGS_AT_ONCE, ping);
    flush();
  }

  const { reload, loading } = useLoad(pingAll, { key: addresses });
  useInterval(reload, REFRESH_MS);

  return { statuses, refresh: reload, refreshing: loading };
}

import { useEffect } from "react";
import { createStore, useStore } from "zustand";
import { ignore, usePageEvent } from "@/lib";
import { serviceApi, type ListedClan, type OwnClan } from "@/service";
import { toastError } from "@/state";

const SHOWN_TOP_CLANS = 6;

interface ClanState {
  data: OwnClan | null;
  /** The biggest clans. */
  top: ListedClan[] | null;
}

export const clanStore = createStore<ClanState>(() => ({ data: null, top: null }));

export function useClan<T>(selector: (state: ClanState) => T): T {
  return useStore(clanStore, selector);
}

/** A failure keeps what was there. */
export function loadClan() {
  return serviceApi.clan().then((data) => clanStore.setState({ data }), ignore);
}

export function loadTopClans() {
  return serviceApi.clans().then(({ clans }) => clanStore.setState({ top: clans.slice(0, SHOWN_TOP_CLANS) }), ignore);
}

/** Waits for a change and shows its outcome. Never rejects. */
export function runClanAction<Answer>(request: Promise<Answer>, onSuccess?: (answer: Answer) => void) {
  return request.then((answer) => {
    onSuccess?.(answer);
    return loadClan();
  }, toastError("Couldn't do that"));
}

/** Also keeps the store current, for as long as the component is mounted. */
export function useClanInviteCount(): number {
  useEffect(() => void loadClan(), []);
  usePageEvent("orvel:clan", loadClan);
  return useClan(({ data }) => data?.invites.length ?? 0);
}

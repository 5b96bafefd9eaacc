import { appStore, useApp } from "@/state";

export const useCoins = () => useApp((state) => state.user?.coins ?? 0);

export const openCheckout = () => appStore.getState().openCoins(true);

export const closeCheckout = () => appStore.getState().openCoins(false);

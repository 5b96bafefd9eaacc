import { http, path } from "../request";

export interface CoinPackage {
  id: string;
  name: string;
  coins: number;
  bonus: number;
  priceCents: number;
  currency: string;
  highlight: boolean;
}

export interface Checkout {
  paymentId: string;
  /** The payment page, for the player's browser. */
  url: string;
}

export interface Payment {
  /** "COMPLETED" or "FAILED"; anything else is pending. */
  status: string;
  coins: number;
}

export const paymentsApi = {
  packages: () => http.get<{ packages: CoinPackage[] }>("/api/v1/store/packages"),
  checkout: (packageId: string, provider: string) =>
    http.post<Checkout>("/api/v1/payments/checkout", { packageId, provider }),
  payment: (id: string) => http.get<Payment>(path`/api/v1/payments/${id}`),
};

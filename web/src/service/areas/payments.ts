import { http, path } from "../request";

export const paymentsApi = {
  packages: () => http.get("/api/v1/store/packages"),
  checkout: (packageId: string, provider: string) => http.post("/api/v1/payments/checkout", { packageId, provider }),
  payment: (id: string) => http.get(path`/api/v1/payments/${id}`),
};

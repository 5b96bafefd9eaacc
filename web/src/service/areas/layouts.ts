import { http, path } from "../request";

export const layoutsApi = {
  layouts: (sort: string) => http.get(path`/api/v1/layouts?sort=${sort}`),
  useLayout: (id: string) => http.post(path`/api/v1/layouts/${id}/use`),
  shareLayout: (layout: object) => http.post("/api/v1/layouts", layout),
};

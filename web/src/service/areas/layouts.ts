import type { HudLayout } from "@/bridge";
import { http, path } from "../request";

export type LayoutSort = "top" | "new";

/** A module in a layout's thumbnail. `x` and `y` are shares of the screen, `color` is 24-bit RGB. */
export interface PreviewModule {
  id: string;
  x: number;
  y: number;
  scale: number;
  color: number;
}

export interface SharedLayout {
  code: string;
  name: string;
  author: string;
  modules: number;
  uses: number;
  /** The game version that it was shared from. */
  version: string;
  preview: PreviewModule[];
}

export const layoutsApi = {
  layouts: (sort: LayoutSort) => http.get<{ layouts: SharedLayout[] }>(path`/api/v1/layouts?sort=${sort}`),
  useLayout: (code: string) =>
    http.post<{ layout: { name: string; data: unknown } }>(path`/api/v1/layouts/${code}/use`),
  shareLayout: (layout: { name: string; description: string; version: string; data: HudLayout }) =>
    http.post<{ layout: SharedLayout }>("/api/v1/layouts", layout),
};

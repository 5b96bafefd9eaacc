import { ignore } from "@/lib";
import { invoke, readOnEvent, subscription } from "../invoke";
import type { DesktopNotice } from "../types";

export const notify = {
  async show({ title, body, route, flash }: DesktopNotice): Promise<boolean> {
    const shown = await invoke("notify_show", { title, body: body ?? null, route: route ?? null });
    if (shown && flash && !document.hasFocus()) await invoke("plugin:window|request_user_attention");
    return shown;
  },
  badge: (count: number) => invoke("plugin:window|set_badge_count", { value: count > 0 ? count : null }),
  onOpen: subscription("orvel-desktop-open"),
};

export const mainWindow = {
  minimize: () => invoke("plugin:window|minimize"),
  toggleMaximize: () => invoke("plugin:window|toggle_maximize"),
  close: () => invoke("plugin:window|close"),
  show: () => invoke("plugin:window|show"),
  setZoom: (value: number) => invoke("plugin:window|set_zoom", { value }),
  onMaximized: (listener: (maximized: boolean) => void) =>
    readOnEvent("window-resized", () => invoke("plugin:window|is_maximized").catch(ignore), listener),
};

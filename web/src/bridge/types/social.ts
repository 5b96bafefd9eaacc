import type { JsonObject } from "@/lib";

export interface RealtimeMessage extends JsonObject {
  type: string;
}

export type RealtimeEvent = { kind: "status"; online: boolean } | { kind: "message"; payload: RealtimeMessage };

export interface OnlineServer {
  online: true;
  motd: string;
  favicon: string | null;
  players: number | null;
  max: number | null;
  version: string | null;
  /** Milliseconds; absent when the server did not answer the ping. */
  ping?: number;
}

export type ServerStatus = OnlineServer | { online: false; error: string };

export interface SocialImage {
  mime: string;
  /** Base64. */
  data: string;
}

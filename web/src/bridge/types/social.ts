import type { JsonObject } from "@/lib";

export interface RealtimeMessage extends JsonObject {
  type: string;
}

export type RealtimeEvent = { kind: "status"; online: boolean } | { kind: "message"; payload: RealtimeMessage };

export interface ServerStatus {
  online: true;
  motd: string;
  favicon: string | null;
  players: number;
  max: number;
  version: string;
  ping: number;
}

export interface SocialImage {
  mime: string;
  /** Base64. */
  data: string;
}

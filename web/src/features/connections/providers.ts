import type { StreamProvider } from "@/service";

export const PROVIDER_NAMES = { discord: "Discord", twitch: "Twitch", kick: "Kick" };

/** The streaming services, in the order shown. */
export const STREAM_PROVIDERS: StreamProvider[] = ["twitch", "kick"];

/** An online count in little room: 1.5k for 1534. */
export function shortCount(count: number): string {
  return count > 999 ? `${(count / 1000).toFixed(1)}k` : String(count);
}

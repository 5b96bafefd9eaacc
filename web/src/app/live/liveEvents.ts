import type { RealtimeMessage } from "@/bridge";
import { handleSocialMessage } from "@/features/friends";
import { dispatchMessage } from "@/lib";
import { accountEvents } from "./accountEvents";
import { communityEvents } from "./communityEvents";
import { newsEvents } from "./newsEvents";

/** Turns a message of the realtime service into store changes, toasts, notifications and page events. */
export function handleLiveEvent(message: RealtimeMessage) {
  handleSocialMessage(message);
  dispatchMessage(accountEvents, message);
  dispatchMessage(communityEvents, message);
  dispatchMessage(newsEvents, message);
}

import type { JsonObject } from "@/lib";
import type { Poll } from "@/service";

/** A poll with the counts of a live "pollVotes" message, when the message is about it and fits its options. */
export function withLiveVotes(poll: Poll, message: JsonObject): Poll {
  const { pollId, counts, total } = message;
  if (pollId !== poll.id || !Array.isArray(counts) || counts.length !== poll.options.length) return poll;
  if (!counts.every((count) => typeof count === "number") || typeof total !== "number") return poll;
  return { ...poll, counts: counts as number[], total };
}

/** Rounded, and 0 before anyone has voted. */
export const shareOf = (count: number, total: number) => (total > 0 ? Math.round((count / total) * 100) : 0);

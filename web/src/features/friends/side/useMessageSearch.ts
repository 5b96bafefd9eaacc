import { useEffect, useState } from "react";
import type { MessageHit } from "@/service";
import { search } from "../store/friends";

const MIN_LENGTH = 2;
const PAUSE_MS = 300;

/** The messages that hold `text`, asked for once the player pauses. */
export function useMessageSearch(text: string): MessageHit[] {
  const [hits, setHits] = useState<MessageHit[]>([]);
  const isLongEnough = text.length >= MIN_LENGTH;
  if (!isLongEnough && hits.length > 0) setHits([]);

  useEffect(() => {
    if (!isLongEnough) return;
    let outdated = false;
    const timer = setTimeout(async () => {
      const found = await search(text);
      if (!outdated) setHits(found);
    }, PAUSE_MS);
    return () => {
      outdated = true;
      clearTimeout(timer);
    };
  }, [text, isLongEnough]);

  return hits;
}

import { useEffect, useState } from "react";
import { DAY_AND_MONTH, formatDate, ignore } from "@/lib";
import { checkGuestName, type GuestNameCheck } from "@/service";
import { isPlayerName } from "./rules";

const CHECK_DELAY_MS = 400;

export interface NameStatus {
  /** What it takes to play under the name. */
  kind: "available" | "password" | "recovery" | "refused";
  text: string;
}

function refusalText(reason: string | undefined): string {
  if (reason === "premium") return "A premium player uses that name";
  return reason === "taken" ? "Another player without premium has it" : "That name isn't valid";
}

function recoveryText(freesAt: GuestNameCheck["freesAt"]): string {
  if (!freesAt) return "That name has an account. Enter its recovery code to use it.";
  const day = formatDate(freesAt, DAY_AND_MONTH);
  return `That name has an account. Enter its recovery code, or wait until ${day} if its owner doesn't come back.`;
}

function statusOf({ ok, exists, password, freesAt, reason }: GuestNameCheck): NameStatus {
  if (!ok) return { kind: "refused", text: refusalText(reason) };
  if (!exists) return { kind: "available", text: "Available" };
  if (password) return { kind: "password", text: "That name has an account. Enter its password." };
  return { kind: "recovery", text: recoveryText(freesAt) };
}

/** What the service says about `name`, once the player has stopped typing. */
export function useNameStatus(name: string): NameStatus | undefined {
  const [checked, setChecked] = useState<{ name: string; status: NameStatus }>();
  useEffect(() => {
    if (!isPlayerName(name)) return;
    let current = true;
    const timer = setTimeout(async () => {
      const answer = await checkGuestName(name).catch(ignore);
      if (answer && current) setChecked({ name, status: statusOf(answer) });
    }, CHECK_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [name]);
  return checked?.name === name ? checked.status : undefined;
}

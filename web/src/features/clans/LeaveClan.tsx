import { LogOut, Trash2 } from "lucide-react";
import { useState } from "react";
import { serviceApi, type Clan } from "@/service";
import { Button } from "@/ui";
import { runClanAction } from "./clanStore";

interface Farewell {
  question: string;
  confirmLabel: string;
  request(): Promise<unknown>;
}

function leaving({ name, size }: Clan, isOwner: boolean): Farewell {
  const question = isOwner && size > 1 ? "Leave? The oldest officer becomes the leader." : `Leave ${name}?`;
  return { question, confirmLabel: "Leave", request: serviceApi.leaveClan };
}

function disbanding({ name }: Clan): Farewell {
  return { question: `Disband ${name} for everyone?`, confirmLabel: "Disband", request: serviceApi.disbandClan };
}

/** Leaving and disbanding, each of which asks first. */
export function LeaveClan({ clan, isOwner }: { clan: Clan; isOwner: boolean }) {
  const [asked, setAsked] = useState<Farewell | null>(null);
  const close = () => setAsked(null);

  if (asked) {
    return (
      <footer className="clan-danger">
        <strong className="grow">{asked.question}</strong>
        <Button size="sm" onClick={close}>
          Cancel
        </Button>
        <Button size="sm" variant="primary" danger onClick={() => runClanAction(asked.request(), close)}>
          {asked.confirmLabel}
        </Button>
      </footer>
    );
  }
  return (
    <footer className="clan-danger">
      <Button size="sm" icon={LogOut} onClick={() => setAsked(leaving(clan, isOwner))}>
        Leave clan
      </Button>
      {isOwner && (
        <Button size="sm" danger icon={Trash2} onClick={() => setAsked(disbanding(clan))}>
          Disband
        </Button>
      )}
    </footer>
  );
}

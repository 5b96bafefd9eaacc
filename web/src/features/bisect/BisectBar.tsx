import { X } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import type { BisectStatus } from "@/bridge";
import { errorMessage } from "@/lib";
import { useAction, useApp } from "@/state";
import { Button, IconButton, Progress, useCornerCard } from "@/ui";
import { answerBisection, isSearching, resumeBisection, stopBisection } from "./bisection";
import "./bisect.css";

const NAMES_SHOWN = 4;

function useSteps() {
  const { run, busy } = useAction();
  const attempt = (step: () => Promise<void>) => run("Couldn't do that", step);
  return {
    busy,
    answer: (crashed: boolean) => attempt(() => answerBisection(crashed)),
    stop: (disable: boolean) => attempt(() => stopBisection({ disable })),
  };
}

function TestedMods({ names, label = "On: " }: { names: string[]; label?: string }) {
  const others = names.length - NAMES_SHOWN;
  return (
    <p className="muted" title={names.join(", ")}>
      {label}
      <span data-no-i18n>{names.slice(0, NAMES_SHOWN).join(", ") + (others > 0 ? ` +${others}` : "")}</span>
    </p>
  );
}

function modsOnNow(count: number) {
  return count === 1
    ? "Only 1 of your mods is on right now. Press Play and do what made it crash."
    : `Only ${count} of your mods are on right now. Press Play and do what made it crash.`;
}

/** Why a search ended without a suspect, from what the player answered. */
function noSuspectReason({ crashed, left }: BisectStatus) {
  if (crashed.length > 0)
    return "It crashed with these mods on, but not with fewer of them: two of them may only crash together, or the crash doesn't happen every time.";
  if (left > 1) return "These mods require each other, so no test can tell them apart.";
  return "Every test worked, so the crash likely comes from two mods together or from something else.";
}

function Search({ status: { step, total, testing } }: { status: BisectStatus }) {
  const playing = useApp((state) => state.game.phase !== "idle");
  const { busy, answer, stop } = useSteps();
  return (
    <>
      <header className="inline">
        <h3 className="grow">Finding the broken mod</h3>
        <span className="muted">{`Test ${step} of ~${Math.max(step, total)}`}</span>
        <IconButton
          icon={X}
          label="Stop testing"
          variant="subtle"
          size="xs"
          disabled={busy}
          onClick={() => stop(false)}
        />
      </header>
      <Progress percent={Math.round((step / (total + 1)) * 100)} label="Tests done" />
      <p>
        {playing
          ? "Play like before. When you're done, close the game and tell us how it went."
          : modsOnNow(testing.length)}
      </p>
      <TestedMods names={testing} />
      <footer>
        <Button size="sm" danger disabled={busy || playing} onClick={() => answer(true)}>
          It crashed
        </Button>
        <Button size="sm" disabled={busy || playing} onClick={() => answer(false)}>
          It worked
        </Button>
      </footer>
    </>
  );
}

function Outcome({ status }: { status: BisectStatus }) {
  const { culprit, crashed } = status;
  const { busy, stop } = useSteps();
  return (
    <>
      <h3>{culprit ? `Suspect mod: ${culprit}` : "No single mod causes it"}</h3>
      <p>
        {culprit
          ? "The crash reproduced with this mod and its required dependencies enabled. Turn it off or look for an update."
          : noSuspectReason(status)}
      </p>
      {!culprit && crashed.length > 0 && <TestedMods names={crashed} label="Crashed with: " />}
      <footer>
        {culprit && (
          <Button size="sm" variant="primary" disabled={busy} onClick={() => stop(true)}>
            Turn it off
          </Button>
        )}
        <Button size="sm" disabled={busy} onClick={() => stop(false)}>
          {culprit ? "Keep it on" : "Close"}
        </Button>
      </footer>
    </>
  );
}

/** A diagnostic whose saved state cannot be read, which refuses every launch: all that is left is to end it. */
function Unreadable({ reason, onEnded }: { reason: string; onEnded: () => void }) {
  const { busy, stop } = useSteps();
  const end = async () => (await stop(false)) && onEnded();
  return (
    <>
      <h3>The mod diagnostic can't go on</h3>
      <p className="muted">{reason}</p>
      <footer>
        <Button size="sm" disabled={busy} onClick={() => void end()}>
          Stop testing
        </Button>
      </footer>
    </>
  );
}

function Bar({ children }: { children: ReactNode }) {
  const bar = useRef<HTMLElement>(null);
  useCornerCard(bar);
  return (
    <aside ref={bar} className="floating-card bisect-bar" aria-live="polite">
      {children}
    </aside>
  );
}

/** Stays over the pages for as long as a bisection exists, also after a restart. */
export function BisectBar() {
  const status = useApp((state) => state.bisect);
  const [unreadable, setUnreadable] = useState<string | null>(null);
  useEffect(() => void resumeBisection().catch((error: unknown) => setUnreadable(errorMessage(error))), []);
  if (status) {
    return <Bar>{isSearching(status) ? <Search status={status} /> : <Outcome status={status} />}</Bar>;
  }
  return (
    unreadable && (
      <Bar>
        <Unreadable reason={unreadable} onEnded={() => setUnreadable(null)} />
      </Bar>
    )
  );
}

import { ArrowLeft, Check } from "lucide-react";
import { useEffect, useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";
import { ignore, usePageEvent } from "@/lib";
import { useLoad } from "@/state";
import { Button, classes, Emblem, Progress, Spinner } from "@/ui";
import { readSetupFacts, setupPending, type SetupFacts } from "./facts";
import { FolderStep } from "./FolderStep";
import { ImportStep } from "./ImportStep";
import { LanguageStep, WelcomeStep } from "./IntroSteps";
import { ModsStep } from "./ModsStep";
import { PlayStep } from "./PlayStep";
import { STEPS, type StepId } from "./rules";
import { SummaryStep } from "./SummaryStep";
import { useWizard, type Wizard } from "./useWizard";
import { VersionStep } from "./VersionStep";
import "./setup.css";

const PARALLAX_PX = 9;

const STEP_VIEWS: Record<StepId, (props: { wizard: Wizard }) => ReactNode> = {
  welcome: WelcomeStep,
  language: LanguageStep,
  version: VersionStep,
  folder: FolderStep,
  import: ImportStep,
  mods: ModsStep,
  play: PlayStep,
  done: SummaryStep,
};

function StepRail({ wizard }: { wizard: Wizard }) {
  return (
    <nav className="setup-rail" aria-label="Setup steps">
      <div className="setup-brand">
        <Emblem size={34} />
        <b data-no-i18n>Orvel Client</b>
      </div>
      <ol>
        {STEPS.map(({ id, label }, index) => (
          <li key={id}>
            <button
              type="button"
              className={classes(index === wizard.step && "active", index < wizard.step && "done")}
              aria-current={index === wizard.step ? "step" : undefined}
              disabled={index > wizard.step || wizard.locked}
              onClick={() => wizard.moveTo(index)}
            >
              <span className="setup-number">
                {index < wizard.step ? <Check size={13} strokeWidth={3} /> : index + 1}
              </span>
              {label}
            </button>
          </li>
        ))}
      </ol>
      <Button variant="subtle" size="sm" disabled={wizard.locked} onClick={() => void wizard.skip()}>
        Skip setup
      </Button>
    </nav>
  );
}

function ImportButtons({ wizard }: { wizard: Wizard }) {
  const { scan, chosen, importing, copied, copy } = wizard.files;
  if (!scan?.found || copied !== undefined) {
    return (
      <Button variant="primary" disabled={!scan} onClick={wizard.next}>
        Continue
      </Button>
    );
  }
  return (
    <>
      <Button disabled={importing} onClick={wizard.next}>
        Don't copy
      </Button>
      <Button
        variant="primary"
        busy={importing}
        disabled={chosen.size === 0}
        onClick={() => void copy().then((done) => done && wizard.next())}
      >
        Copy my files
      </Button>
    </>
  );
}

function Footer({ wizard }: { wizard: Wizard }) {
  const { stepId, busyText } = wizard;
  return (
    <footer className="setup-footer">
      {wizard.step > 0 && (
        <Button variant="ghost" icon={ArrowLeft} disabled={wizard.locked} onClick={wizard.back}>
          Back
        </Button>
      )}
      <div className="grow">
        {busyText && (
          <span className="setup-busy">
            <Spinner />
            {busyText}
          </span>
        )}
      </div>
      {stepId === "import" && <ImportButtons wizard={wizard} />}
      {stepId === "done" && (
        <Button variant="primary" busy={busyText !== undefined} onClick={() => void wizard.finish()}>
          Finish
        </Button>
      )}
      {stepId !== "import" && stepId !== "done" && (
        <Button variant="primary" onClick={wizard.next}>
          {wizard.step === 0 ? "Get started" : "Continue"}
        </Button>
      )}
    </footer>
  );
}

function usePointerShift() {
  const [shift, setShift] = useState({ x: 0, y: 0 });
  const follow = (event: MouseEvent) => {
    const { innerWidth, innerHeight } = window;
    // Against the pointer: the background seems further away than the steps.
    setShift({
      x: -((event.clientX / innerWidth) * 2 - 1) * PARALLAX_PX,
      y: -((event.clientY / innerHeight) * 2 - 1) * PARALLAX_PX,
    });
  };
  // An ordinary property on the backdrop alone: the engine never frees an element that holds a custom property inline.
  const style: CSSProperties = { translate: `${shift.x}px ${shift.y}px` };
  return { follow, style };
}

function WizardLayer({ facts, firstStep, close }: { facts: SetupFacts; firstStep: number; close(): void }) {
  const wizard = useWizard(facts, firstStep, close);
  const pointer = usePointerShift();
  const View = STEP_VIEWS[wizard.stepId];
  return (
    <div className="setup-layer" role="dialog" aria-modal aria-label="Setup" onMouseMove={pointer.follow}>
      <div className="setup-backdrop" style={pointer.style} aria-hidden />
      <StepRail wizard={wizard} />
      <main className="setup-main">
        <div className="setup-top">
          <Progress percent={((wizard.step + 1) / STEPS.length) * 100} label="Setup" />
          <span>{`${wizard.step + 1} / ${STEPS.length}`}</span>
        </div>
        <section key={wizard.step} className={`setup-step slide-${wizard.direction}`}>
          <View wizard={wizard} />
        </section>
        <Footer wizard={wizard} />
      </main>
    </div>
  );
}

/** The first-run setup. It opens by itself until it was finished or skipped, and on "orvel:setup" at a given step. */
export function SetupWizard() {
  const [opening, setOpening] = useState<{ step: number; count: number }>();
  const facts = useLoad(readSetupFacts, { key: opening?.count, enabled: opening !== undefined });
  const openAt = (step: number) => setOpening((old) => ({ step, count: (old?.count ?? 0) + 1 }));

  useEffect(() => {
    void setupPending().then((pending) => pending && openAt(0), ignore);
  }, []);
  usePageEvent("orvel:setup", (detail) => openAt(detail?.step ?? 0));

  if (!opening || !facts.data) return null;
  return (
    <WizardLayer key={opening.count} facts={facts.data} firstStep={opening.step} close={() => setOpening(undefined)} />
  );
}

import type { ReactNode } from "react";
import { LandscapeBackdrop, Sparks } from "@/shared/art";
import "./account-screen.css";

const LANDSCAPE_SEED = 11;

/** A card in front of the night landscape, filling the window below the title bar. */
export function AccountScreen({ sparks, children }: { sparks: number; children: ReactNode }) {
  return (
    <main className="account-screen">
      <LandscapeBackdrop seed={LANDSCAPE_SEED} beneathMotion />
      <Sparks density={sparks} />
      <div className="account-scroller">
        <div className="account-card">{children}</div>
      </div>
    </main>
  );
}

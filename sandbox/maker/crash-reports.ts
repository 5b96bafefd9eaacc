/** The crashes that launchers report by themselves. The same signature from several players is one known crash. */
import { defineService, Refusal } from "../core";
import type { CrashReport } from "../../web/src/service/areas/crashReport";
import { requireUser } from "./users";

/** What the team has found out about some crashes, by a part of their signature. */
const KNOWN_FIXES = [
  {
    sign: "java.lang.OutOfMemoryError",
    fix: "Most of these go away with 3–4 GB of memory and a render distance of 12 or less.",
  },
];

export const crashReports = defineService({
  state: () => ({ received: [] as (CrashReport & { user: string })[] }),
  routes(on, state, sandbox) {
    on.post("/api/v1/support/crash", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const report = request.json<CrashReport>();
      if (typeof report.signature !== "string" || !report.signature) throw new Refusal(400, "A signature is needed.");
      state().received.push({ ...report, user: uuid });
      const reports = state().received.filter(({ signature }) => signature === report.signature).length;
      const fix = KNOWN_FIXES.find(({ sign }) => report.signature.includes(sign))?.fix;
      return { ok: true, reports, ...(fix && { fix }) };
    });
  },
});

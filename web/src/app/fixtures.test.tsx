import { render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { MaintenanceBanner } from "@/features/home";
import { SupportPage } from "@/features/support/SupportPage";
import { appStore } from "@/state";
import { resetStores } from "@/state/testing";
import { installFixtures } from "./fixtures";

let host: FakeHost;

beforeEach(() => {
  resetStores({ route: "mods", bootstrap: { servers: [] } });
  host = fakeHost();
  installFixtures();
});

test.each([
  ["an existing ticket", { tickets: [{ number: 7, subject: "Lag", status: "OPEN" }] }, 7, []],
  ["a new crash ticket", { tickets: [] }, 12, [{ category: "BUG", subject: "Game crash on 1.8.9 (code 1)" }]],
])("the sample ticket is %s, opened on the Support page", async (_, list, number, filed) => {
  const sent: unknown[] = [];
  host.serve("GET /api/v1/tickets", list);
  host.serve("POST /api/v1/tickets", (body: unknown) => (sent.push(body), { ticket: { number: 12 } }));
  await window.__orvel.demoTicket();
  expect(appStore.getState()).toMatchObject({ route: "home", openTicket: number });
  expect(sent).toMatchObject(filed);
  await vi.waitFor(() => expect(appStore.getState().route).toBe("support"));
});

test.each([
  [false, "global", "Maintenance: Database upgrade"],
  [true, "home", /^Maintenance .+: Database upgrade$/],
] as const)("maintenance scheduled %s shows its banner", (scheduled, placement, title) => {
  window.__orvel.demoMaintenance(scheduled);
  render(<MaintenanceBanner placement={placement} />);
  screen.getByText(title);
});

test("the new-ticket fixture presses the Support page's own button", async () => {
  host.serve("GET /api/v1/tickets", { tickets: [] }).serve("GET /api/v1/tickets/assistant", { enabled: false });
  render(<SupportPage />);
  await screen.findByText("No tickets yet");
  window.__orvel.newTicket();
  await screen.findByPlaceholderText("One line: what's wrong?");
});

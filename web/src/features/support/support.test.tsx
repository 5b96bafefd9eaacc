import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, test } from "vitest";
import { deferred, fakeHost, type FakeHost } from "@/bridge/testing";
import { emitPageEvent } from "@/lib";
import type { Ticket } from "@/service";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { SupportPage } from "./SupportPage";
import { handOverTopic, ticketAge } from "./ticketText";

const NOW = Date.parse("2026-06-01T12:00:00Z");
const DAY = 86_400_000;
const ago = (ms: number) => new Date(Date.now() - ms).toISOString();

function ticket(number: number, fields: Partial<Ticket> = {}): Ticket {
  const at = ago(60_000);
  return {
    number,
    subject: `Ticket ${number}`,
    category: "BUG",
    status: "OPEN",
    createdAt: at,
    updatedAt: at,
    thread: [],
    ...fields,
  };
}

let host: FakeHost;

beforeEach(() => {
  resetStores({ user: { uuid: "me", username: "Me", coins: 0 } });
  host = fakeHost()
    .serve("GET /api/v1/tickets", { tickets: [] })
    .serve("GET /api/v1/tickets/assistant", { enabled: true });
});

const apiCalls = (method: string, path: string) =>
  host.callsTo("api_request").filter((call) => call.method === method && call.path === path);

describe("texts", () => {
  test.each([
    [30_000, "just now"],
    [5 * 60_000, "5m ago"],
    [3 * 3_600_000, "3h ago"],
    [2 * DAY, "2d ago"],
    [45 * DAY, "Apr 17"],
  ])("a ticket %d ms old is %s", (age, text) => {
    expect(ticketAge(new Date(NOW - age).toISOString(), NOW)).toBe(text);
  });

  const wren = { uuid: "w", username: "Wren" };
  test.each([
    [{ event: "status:CLOSED" }, "Closed automatically after a week without a reply"],
    [{ event: "status:CLOSED", author: wren }, "Wren closed the ticket"],
    [{ event: "status:PENDING", author: wren }, "Wren is waiting for your reply"],
    [{ event: "status:ON_HOLD", author: { uuid: "x", username: "" } }, "Someone set the status to on_hold"],
  ])("the status change %j reads %s", async (item, text) => {
    const change = { id: "1", fromStaff: true, createdAt: ago(0), ...item };
    host.serve("GET /api/v1/tickets/1", { ticket: ticket(1, { thread: [change] }) });
    resetStores({ openTicket: 1 });
    const { container } = render(<SupportPage />);
    await waitFor(() => expect(container.querySelector(".sp-event")?.textContent).toBe(`${text} · just now`));
  });

  test.each([
    ["x".repeat(100), null, { category: "OTHER", subject: `${"x".repeat(77)}...` }],
    ["ok", null, { category: "OTHER", subject: "Help: ok" }],
    ["coins", { category: "PAYMENT", subject: "Coins" }, { category: "PAYMENT", subject: "Coins" }],
  ])("a hand-over after %j is about %j", (first, proposal, topic) => {
    const messages = [{ role: "user" as const, content: first }];
    expect(handOverTopic(messages, proposal)).toEqual(topic);
  });

  test("a hand-over before any word of the player's is a plea for help", () => {
    expect(handOverTopic([{ role: "assistant", content: "Hi" }], null)).toEqual({ category: "OTHER", subject: "Help" });
  });
});

describe("starting a ticket", () => {
  // Until the service has said that the assistant is there, "New ticket" opens the form.
  const openAssistant = () =>
    waitFor(() => {
      fireEvent.click(screen.getByRole("button", { name: "New ticket" }));
      screen.getByText("Orvel Assistant");
    });

  test("without the assistant, New ticket and every category open the form, which wants enough words", async () => {
    host.serve("GET /api/v1/tickets/assistant", { enabled: false });
    render(<SupportPage />);
    await screen.findByText("No tickets yet");
    fireEvent.click(screen.getByText("Payment"));
    const send = screen.getByRole("button", { name: "Send" });
    fireEvent.change(screen.getByPlaceholderText("One line: what's wrong?"), { target: { value: " Abc " } });
    fireEvent.change(screen.getByPlaceholderText(/What were you doing/), { target: { value: "123456789" } });
    expect(send).toHaveProperty("disabled", true);
    fireEvent.change(screen.getByPlaceholderText("One line: what's wrong?"), { target: { value: "Abcd" } });
    fireEvent.change(screen.getByPlaceholderText(/What were you doing/), { target: { value: "1234567890" } });
    expect(send).toHaveProperty("disabled", false);
  });

  test("talking to a person before any message opens the form", async () => {
    render(<SupportPage />);
    await openAssistant();
    fireEvent.click(screen.getByText("Talk to a person"));
    await screen.findByPlaceholderText("One line: what's wrong?");
    expect(apiCalls("POST", "/api/v1/tickets/assistant/escalate")).toEqual([]);
  });

  test("a failed answer gives the words back; a person then gets the whole talk", async () => {
    host.serve("POST /api/v1/tickets/assistant", { message: "The assistant is asleep." }, 503);
    render(<SupportPage />);
    await openAssistant();
    const field = screen.getByPlaceholderText("Describe the problem");
    fireEvent.change(field, { target: { value: "  my cape is gone  " } });
    fireEvent.keyDown(field, { key: "Enter" });
    await waitFor(() => expect(field).toHaveProperty("value", "my cape is gone"));
    expect(shownToasts()).toEqual([["The assistant couldn't answer", "The assistant is asleep."]]);
    expect(screen.queryByText("my cape is gone", { selector: ".sp-bubble" })).toBeNull();

    host.serve("POST /api/v1/tickets/assistant", { reply: "Equip it again." });
    host.serve("POST /api/v1/tickets/assistant/escalate", { ticket: ticket(7) });
    host.serve("GET /api/v1/tickets/7", { ticket: ticket(7) });
    fireEvent.keyDown(field, { key: "Enter" });
    await screen.findByText("Equip it again.");
    fireEvent.click(screen.getByText("Talk to a person"));
    await screen.findByText("Ticket 7", { selector: "h2" });
    expect(apiCalls("POST", "/api/v1/tickets/assistant/escalate")[0]?.body).toEqual({
      category: "OTHER",
      subject: "my cape is gone",
      note: "",
      messages: [
        { role: "user", content: "my cape is gone" },
        { role: "assistant", content: "Equip it again." },
      ],
    });
  });
});

describe("a ticket", () => {
  test.each([
    [13, true],
    [15, false],
  ])("closed %d days ago can be reopened: %s", async (days, reopenable) => {
    const closed = ticket(3, { status: "CLOSED", closedAt: ago(days * DAY), rating: 4 });
    host.serve("GET /api/v1/tickets/3", { ticket: closed });
    resetStores({ openTicket: 3, ticketBadge: 2 });
    render(<SupportPage />);
    await screen.findByText("You rated this 4/5. Thanks for telling us.");
    expect(appStore.getState()).toMatchObject({ openTicket: null, ticketBadge: 0 });
    expect(screen.queryByText("Reopen ticket") !== null).toBe(reopenable);
  });

  test("a ticket asked for while the page is open opens", async () => {
    host.serve("GET /api/v1/tickets/8", { ticket: ticket(8) });
    render(<SupportPage />);
    await screen.findByText("How can we help?");
    act(() => appStore.setState({ openTicket: 8 }));
    await screen.findByText("Ticket 8", { selector: "h2" });
    expect(appStore.getState()).toMatchObject({ openTicket: null, shownTicket: 8 });
  });

  test("news of another ticket reloads the list but not the open one", async () => {
    host.serve("GET /api/v1/tickets/3", { ticket: ticket(3) });
    resetStores({ openTicket: 3 });
    render(<SupportPage />);
    await screen.findByText("Ticket 3", { selector: "h2" });
    act(() => emitPageEvent("orvel:ticket", 9));
    await waitFor(() => expect(apiCalls("GET", "/api/v1/tickets")).toHaveLength(2));
    expect(apiCalls("GET", "/api/v1/tickets/3")).toHaveLength(1);
    act(() => emitPageEvent("orvel:ticket", 3));
    await waitFor(() => expect(apiCalls("GET", "/api/v1/tickets/3")).toHaveLength(2));
  });

  test("markup in a message stays text, and rating sends the stars with the note", async () => {
    const body = "<b>bold</b><img src=x onerror=alert(1)>";
    const item = { id: "m", body, author: { uuid: "me", username: "<i>Me</i>" }, fromStaff: false, createdAt: ago(0) };
    const resolved = ticket(5, { status: "RESOLVED", thread: [item] });
    host.serve("GET /api/v1/tickets/5", { ticket: resolved });
    const rated = deferred<unknown>();
    host.serve("POST /api/v1/tickets/5/rate", () => rated.promise);
    resetStores({ openTicket: 5 });
    const { container } = render(<SupportPage />);
    await screen.findByText(body);
    screen.getByText("<i>Me</i>");
    expect(container.querySelector("b, img, i")).toBeNull();

    fireEvent.click(screen.getByLabelText("4 of 5"));
    screen.getByText("Good");
    fireEvent.change(screen.getByPlaceholderText("Anything we could do better? (optional)"), {
      target: { value: " fast " },
    });
    fireEvent.click(screen.getByText("Send rating"));
    rated.resolve({ ticket: { ...resolved, rating: 4 } });
    await screen.findByText("You rated this 4/5. Thanks for telling us.");
    expect(apiCalls("POST", "/api/v1/tickets/5/rate")[0]?.body).toEqual({ rating: 4, note: "fast" });
    expect(shownToasts()).toEqual([["Thanks for your rating", undefined]]);
  });
});

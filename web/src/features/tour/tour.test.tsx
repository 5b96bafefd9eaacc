import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { Rail } from "@/app/Rail";
import { orvel, type Settings } from "@/bridge";
import { fakeHost } from "@/bridge/testing";
import { setLanguage } from "@/i18n";
import { emitPageEvent } from "@/lib";
import { appStore } from "@/state";
import { resetStores } from "@/state/testing";
import { GuidedTour } from ".";
import { placeCard } from "./placement";

const VIEW = { width: 1000, height: 600 };
const CARD = { width: 300, height: 200 };

test.each([
  ["beside a narrow element", { x: 10, y: 200, width: 50, height: 50 }, { left: 74, top: 125 }],
  ["below a wide one", { x: 100, y: 40, width: 600, height: 60 }, { left: 250, top: 114 }],
  ["above a wide one at the bottom", { x: 100, y: 500, width: 600, height: 60 }, { left: 250, top: 286 }],
  ["kept off the edges", { x: 880, y: 0, width: 110, height: 30 }, { left: 688, top: 44 }],
  ["left of a tall one at the right", { x: 700, y: 150, width: 60, height: 300 }, { left: 386, top: 200 }],
  ["centred without a highlight", null, { left: 350, top: 200 }],
])("the card goes %s", (_, highlight, place) => expect(placeCard(highlight, CARD, VIEW)).toEqual(place));

/** jsdom lays nothing out: every element that the tour may pick gets a box of its own. */
function layOut() {
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    const index = [...document.querySelectorAll("[data-tour]")].indexOf(this);
    return index < 0 ? new DOMRect() : new DOMRect(100, 50 * index, 40, 40);
  });
}

// Not by its role: a card that waits to be placed is hidden, also from the accessibility tree.
const card = () => document.querySelector<HTMLElement>("[aria-label='Orvel tour'], [aria-label='Orvel-Rundgang']");
const hole = () => document.querySelector<HTMLElement>(".tour-hole");
const press = (key: string) => fireEvent.keyDown(window, { key });
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => {
  localStorage.clear();
  resetStores();
  fakeHost();
  Element.prototype.scrollIntoView = vi.fn();
  layOut();
  vi.useFakeTimers();
});

afterEach(async () => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  delete window.__orvelAutomated;
  await act(() => setLanguage("en"));
});

describe("the steps", () => {
  test("in German, the rail's steps highlight the rail's own buttons", async () => {
    vi.useRealTimers();
    await act(() => setLanguage("de"));
    vi.useFakeTimers();
    render(
      <>
        <Rail />
        <GuidedTour />
      </>,
    );
    act(() => emitPageEvent("orvel:tour"));
    for (let step = 1; step < 6; step++) press("ArrowRight");
    await vi.waitFor(() => expect(card()?.textContent).toContain("6 / 9"));
    wait(300);
    const friends = screen.getByRole("button", { name: "Freunde" });
    expect(friends.dataset.tour).toBe("friends");
    const { top } = friends.getBoundingClientRect();
    expect(hole()?.style).toMatchObject({ left: "94px", top: `${top - 6}px`, width: "52px" });
    expect(appStore.getState().route).toBe("home");
  });

  test("a step whose element is missing centres its card after a while", () => {
    render(<GuidedTour />);
    act(() => emitPageEvent("orvel:tour"));
    press("Enter");
    expect(appStore.getState().route).toBe("home");
    wait(2000);
    expect(card()?.style.visibility).toBe("hidden");
    wait(600);
    expect(hole()).toBeNull();
    expect(card()?.style.visibility).toBe("");
  });

  test("the keys walk back and forth, and Enter on the last step finishes for good", () => {
    render(<GuidedTour />);
    act(() => emitPageEvent("orvel:tour"));
    press("ArrowLeft");
    screen.getByText("1 / 9");
    screen.getByRole("button", { name: "No thanks" });
    for (let step = 1; step < 9; step++) press("ArrowRight");
    screen.getByRole("button", { name: "Done" });
    press("ArrowLeft");
    screen.getByText("8 / 9");
    press("ArrowRight");
    press("Enter");
    expect(card()).toBeNull();
    expect(localStorage.getItem("orvel.tourDone")).toBe("1");

    act(() => emitPageEvent("orvel:tour"));
    screen.getByText("1 / 9");
    press("Escape");
    expect(card()).toBeNull();
  });
});

describe("the first start", () => {
  async function loadSettings(settings: Partial<Settings>) {
    fakeHost().settings = settings;
    await act(() => orvel.settings.get());
  }

  beforeEach(() => loadSettings({ tauriSetupDone: true }));

  function renderHome() {
    return render(
      <>
        <button type="button" data-tour="launch">
          Launch game
        </button>
        <GuidedTour />
      </>,
    );
  }

  test("waits for the dialogs to go", () => {
    renderHome();
    const dialog = document.body.appendChild(document.createElement("div"));
    dialog.className = "modal";
    wait(5000);
    expect(card()).toBeNull();
    dialog.remove();
    wait(1000);
    screen.getByText("Welcome to Orvel Client");
  });

  test("waits for the first-run setup to be finished or skipped", async () => {
    await loadSettings({});
    renderHome();
    wait(5000);
    expect(card()).toBeNull();
    await loadSettings({ setupDone: true });
    wait(1000);
    screen.getByText("Welcome to Orvel Client");
  });

  test.each([
    ["an automated run", () => (window.__orvelAutomated = true)],
    ["a player who finished it", () => localStorage.setItem("orvel.tourDone", "1")],
  ])("leaves %s alone", (_, arrange) => {
    arrange();
    renderHome();
    wait(5000);
    expect(card()).toBeNull();
  });

  test("gives up after two minutes", () => {
    render(<GuidedTour />);
    wait(120_000);
    renderHome();
    wait(5000);
    expect(screen.getAllByRole("button", { name: "Launch game" })).toHaveLength(1);
  });
});

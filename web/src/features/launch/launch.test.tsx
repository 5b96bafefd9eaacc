import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, onTestFinished, test, vi } from "vitest";
import type { SessionRecap } from "@/bridge";
import { announceGameState, recordRunning } from "@/bridge/game/running";
import { playableHost } from "@/bridge/gameTesting";
import { fakeHost } from "@/bridge/testing";
import { PlayButton } from "@/features/home";
import { setLanguage } from "@/i18n";
import { MINUTE, SECOND } from "@/lib";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { reportGameExits } from ".";
import { DeepLinkHandler } from "./DeepLinkHandler";
import { LaunchProgressPanel } from "./LaunchProgressPanel";

const recap = { version: "1.20.4", session: { ms: 9, hits: 3, bestCombo: 2, maxCps: 44 } } as SessionRecap;
let lastPid = 0;

beforeEach(() => resetStores());
afterEach(() => vi.useRealTimers());

function play(ms: number, exit: { code: number | null; recap?: SessionRecap }) {
  vi.useFakeTimers();
  const host = fakeHost();
  onTestFinished(reportGameExits());
  recordRunning(++lastPid, "1.20.4");
  announceGameState();
  vi.advanceTimersByTime(ms);
  host.emit("game:exit", { pid: lastPid, version: "1.20.4", ...exit });
  return host;
}

test("a stopped game gets its recap, and its records are sent", () => {
  const host = play(MINUTE, { code: null, recap });
  expect(appStore.getState()).toMatchObject({ recap, crash: null });
  expect(host.callsTo("api_request")[0]?.body).toEqual({ cps: 30, combo: 2, hits: 3, sessionMs: 9 });
});

test("a crash is blamed on the game that crashed, and gets no recap", () => {
  play(10 * MINUTE, { code: 1, recap });
  expect(appStore.getState()).toMatchObject({ recap: null, crash: { code: 1, log: "", version: "1.20.4" } });
});

test.each([
  [40 * SECOND, []],
  [61 * MINUTE, [["Good session", "You played for 1 h 1 min. Your screenshots are in the Screenshots tab."]]],
])("a game of %i ms without a recap", (ms, toasts) => {
  play(ms, { code: 0 });
  expect(shownToasts()).toEqual(toasts);
});

test("the panel never steps back within a launch, and starts over with the next", () => {
  const { container } = render(<LaunchProgressPanel />);
  const stepAt = (stage: string) => {
    act(() => appStore.setState({ game: { phase: "preparing", stage } }));
    return [...container.querySelectorAll("li")].findIndex((step) => step.getAttribute("aria-current") === "step") + 1;
  };
  const stages = ["Preparing", "Downloading assets", "Downloading Java 8", "Checking files", "Starting Minecraft"];
  expect(stages.map(stepAt)).toEqual([1, 2, 3, 3, 4]);
  act(() => appStore.setState({ game: { phase: "idle" } }));
  expect(stepAt("Preparing")).toBe(1);
});

// Every stage that the native side reports while it makes a game ready, and the step a player expects it under.
test.each([
  ["Reading version", "Checking your files"],
  ["Reading Orvel client manifest", "Checking your files"],
  ["Downloading Minecraft files", "Downloading the game"],
  ["Preparing native libraries", "Downloading the game"],
  ["Minecraft base installed", "Downloading the game"],
  ["Downloading Forge installer", "Downloading the game"],
  ["Installing Forge", "Downloading the game"],
  ["Downloading Forge libraries", "Downloading the game"],
  ["Forge profile installed", "Downloading the game"],
  ["Downloading Fabric libraries", "Downloading the game"],
  ["Downloading Legacy Fabric libraries", "Downloading the game"],
  ["Loader profile installed", "Downloading the game"],
  ["Downloading Orvel client", "Downloading the game"],
  ["Orvel client installed", "Downloading the game"],
  ["Downloading mod", "Downloading the game"],
  ["Downloading shader pack", "Downloading the game"],
  ["Downloading Java 17", "Getting Java ready"],
  ["Downloading Java 8u312b07 compatibility runtime", "Getting Java ready"],
  ["Downloading Zulu Java 7u352 compatibility runtime", "Getting Java ready"],
  ["Starting Minecraft", "Starting Minecraft"],
])("the stage %s lands on the step %s", (stage, step) => {
  const { container } = render(<LaunchProgressPanel />);
  act(() => appStore.setState({ game: { phase: "preparing", stage } }));
  expect(container.querySelector("[aria-current=step] .launch-step > :first-child")?.textContent).toBe(step);
});

test.each([
  ["Checking files", 1, 2, "13%"],
  ["Downloading assets", 1, 2, "38%"],
  ["Starting Minecraft", 4, 4, "100%"],
])("the panel's head and bar and the play button show one figure: %s, %i of %i", (stage, done, total, figure) => {
  playableHost();
  const { container } = render(
    <>
      <LaunchProgressPanel />
      <PlayButton />
    </>,
  );
  act(() => appStore.setState({ game: { phase: "preparing", stage, done, total } }));
  expect(container.querySelector(".launch-pace")?.textContent).toBe(figure);
  expect(`${screen.getByRole("progressbar").getAttribute("aria-valuenow")}%`).toBe(figure);
  screen.getByText(`· ${figure}`);
  expect(container.querySelector<HTMLElement>(".lp-launch-fill")?.style.width).toBe(figure);
});

describe("in Spanish", () => {
  beforeAll(() => setLanguage("es"));
  afterAll(() => setLanguage("en"));

  // Every stage that the native side reports while it makes a game ready, whichever installer sends it.
  test.each([
    ["Reading version", "Leyendo versión"],
    ["Downloading Minecraft files", "Descargando archivos de Minecraft"],
    ["Preparing native libraries", "Preparando bibliotecas nativas"],
    ["Downloading Java 17", "Descargando Java 17"],
    ["Downloading Java 8u312b07 compatibility runtime", "Descargando Java 8u312b07 de compatibilidad"],
    ["Downloading Zulu Java 7u352 compatibility runtime", "Descargando Zulu Java 7u352 de compatibilidad"],
    ["Minecraft base installed", "Base de Minecraft instalada"],
    ["Downloading Forge installer", "Descargando el instalador de Forge"],
    ["Installing Forge", "Instalando Forge"],
    ["Downloading Forge libraries", "Descargando bibliotecas de Forge"],
    ["Forge profile installed", "Perfil de Forge instalado"],
    ["Downloading Fabric libraries", "Descargando bibliotecas de Fabric"],
    ["Downloading Legacy Fabric libraries", "Descargando bibliotecas de Legacy Fabric"],
    ["Loader profile installed", "Perfil del cargador instalado"],
    ["Reading Orvel client manifest", "Leyendo el manifiesto del cliente de Orvel"],
    ["Downloading Orvel client", "Descargando el cliente de Orvel"],
    ["Orvel client installed", "Cliente de Orvel instalado"],
    ["Downloading mod", "Descargando mod"],
    ["Downloading shader pack", "Descargando pack de shaders"],
  ])("the panel shows the stage %s as %s", async (stage, shown) => {
    const { container } = render(<LaunchProgressPanel />);
    await act(async () => appStore.setState({ game: { phase: "preparing", stage } }));
    expect(container.querySelector("[aria-current=step] .muted")?.textContent).toBe(shown);
  });
});

test("a shortcut to a deleted profile says so", async () => {
  fakeHost({ take_deep_link: { action: "profile", id: "gone" } });
  render(<DeepLinkHandler />);
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't start the game", "That profile doesn't exist."]]));
});

test("a join link asks first, and keeps asking after a failed start", async () => {
  const host = fakeHost({ take_deep_link: { action: "join", server: "play.example" } });
  render(<DeepLinkHandler />);
  await screen.findByText(". The game starts with Minecraft 1.8.9.");
  expect(host.callsTo("running_instances")).toEqual([]);
  fireEvent.click(screen.getByText("Play"));
  await waitFor(() => expect(shownToasts()[0]?.[0]).toBe("Couldn't start the game"));
  screen.getByRole("dialog");
});

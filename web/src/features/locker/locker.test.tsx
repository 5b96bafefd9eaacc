import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { setLanguage, type LanguageChoice } from "@/i18n";
import { localStore } from "@/lib";
import type { Cosmetic, Locker } from "@/service";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { LockerPage } from "./LockerPage";
import { adoptStoredOutfits } from "./outfits";

function cape(id: string, name: string): Cosmetic {
  return {
    ...{ id, name, description: "", category: "cape", rarity: "common", price: 300, preview: `${id}.png` },
    ...{ model: `${id}.json`, texture: `${id}-texture.png`, isNew: false, animated: false, owned: true },
    ...{ plusOnly: false, purchasable: true, featured: false },
  };
}

const DUSK = cape("dusk", "Dusk");
const DAWN = cape("dawn", "Dawn");

beforeEach(() => {
  localStorage.clear();
  resetStores({ user: { uuid: "me", username: "Me", coins: 0 } });
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});

test("without WebGL the stage says why, and a refused equip puts the worn cape back", async () => {
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockReturnValue(null);
  const locker: Locker = { owned: [DUSK, DAWN], equipped: { cape: "dusk" } };
  appStore.setState({ locker });
  const host = fakeHost();
  host.serve("GET /api/v1/locker/outfits", { outfits: [] });
  host.serve("PUT /api/v1/locker/equip", { message: "That slot is locked." }, 409);
  render(<LockerPage />);
  expect(screen.getByText("It needs WebGL, which isn't available on this computer.")).toBeTruthy();

  fireEvent.click(screen.getByText("Dawn"));
  expect(appStore.getState().locker?.equipped).toEqual({ cape: "dawn" });
  await vi.waitFor(() => expect(shownToasts()).toContainEqual(["Couldn't save", "That slot is locked."]));
  expect(appStore.getState().locker?.equipped).toEqual({ cape: "dusk" });
});

test.each([
  ["en", "Capes: Fire", "Wings", "Worn Back items"],
  ["de", "Umhänge: Fire", "Flügel", "Getragen: Rücken"],
  ["es", "Capas: Fire", "Alas", "Puesto: Espalda"],
  ["fr", "Capes: Fire", "Ailes", "Porté : Dos"],
  ["pt", "Capas: Fire", "Asas", "Em uso: Costas"],
] as [LanguageChoice, string, string, string][])(
  "in %s a filled slot is titled with its label and the item's own name, and each slot is named for a screen reader",
  async (language, filled, empty, back) => {
    vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockReturnValue(null);
    appStore.setState({ locker: { owned: [cape("fire", "Fire")], equipped: { cape: "fire" } } });
    fakeHost().serve("GET /api/v1/locker/outfits", { outfits: [] });
    await act(() => setLanguage(language));
    try {
      render(<LockerPage />);
      const [cape, wings] = [...document.querySelectorAll(".locker-slot")].map((slot) => slot.getAttribute("title"));
      expect([cape, wings]).toEqual([filled, empty]);
      expect(screen.getByRole("button", { name: back }).classList).toContain("locker-slot");
    } finally {
      await act(() => setLanguage("en"));
    }
  },
);

test("stored outfits move to the service, and only those the service could not take in stay for another try", async () => {
  const stored = ["saved", "broken", "away", "refused"].map((name) => ({ name, slots: { cape: "dusk" } }));
  localStore.setJson("orvel.outfits.me", stored);
  const status: Record<string, number> = { saved: 200, broken: 503, refused: 400 };
  const host = fakeHost();
  host.answer({
    api_request: ({ body }) => {
      const { name } = body as { name: string };
      if (name === "away") return Promise.reject(new Error("Can't reach the Orvel servers"));
      return { status: status[name], body: {} };
    },
  });
  await adoptStoredOutfits("me");
  expect(localStore.getJson("orvel.outfits.me")).toEqual([stored[1], stored[2]]);

  host.answer({ api_request: { status: 200, body: {} } });
  await adoptStoredOutfits("me");
  expect(localStore.getJson("orvel.outfits.me")).toBeUndefined();
});

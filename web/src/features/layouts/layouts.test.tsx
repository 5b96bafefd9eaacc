import { render, screen, waitFor } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { resetStores, shownToasts } from "@/state/testing";
import { LayoutsTab } from ".";
import { placeChips } from "./thumbnail";

beforeEach(() => resetStores());

test("chips stay inside the box and step aside for one another", () => {
  const at = (x: number, y: number) => ({ id: "fps", x, y, scale: 1, color: 0x102030 });
  const places = placeChips([at(1, 1), at(1, 1), at(0, 0), at(0, 0)]).flatMap(({ left, top }) => [left, top]);
  expect(places).toEqual([0, 0, 0, 7.5, 92.7, 92.5, 85.4, 92.5].map((place) => expect.closeTo(place)));
});

test("the gallery offers the layouts of versions with the same HUD", async () => {
  const layouts = ["1.7.10", "1.20.4", "1.12.2"].map((v) => ({ code: v, name: v, version: v, uses: 0, preview: [] }));
  fakeHost().serve("GET /api/v1/layouts?sort=top", { layouts });
  render(<LayoutsTab version="1.8.9" hasHud />);
  const cards = await screen.findAllByRole("region");
  expect(cards.map((card) => card.getAttribute("aria-label"))).toEqual(["1.7.10", "1.12.2"]);
});

test("a typed code is tidied, and only an applied layout can be undone", async () => {
  const host = fakeHost({ layouts_backups: [] })
    .serve("POST /api/v1/layouts/ABC123/use", { layout: { name: "Duels", data: {} } })
    .fail("layouts_apply", "Close the game first.");
  render(<LayoutsTab version="1.8.9" hasHud />);
  await user.type(screen.getByPlaceholderText("ABC123"), "abc-12{Enter}3{Enter}");
  await waitFor(() => expect(shownToasts()).toEqual([["Couldn't apply it", "Close the game first."]]));
  expect(screen.queryByText("Undo last layout")).toBeNull();

  host.answer({ layouts_apply: undefined });
  await user.click(screen.getByRole("button", { name: "Apply" }));
  await screen.findByText("Undo last layout");
});

test("there is nothing to share before the first game", async () => {
  fakeHost({ layouts_read: null });
  render(<LayoutsTab version="1.8.9" hasHud />);
  await user.type(screen.getByPlaceholderText("Name it"), "Mine{Enter}");
  await waitFor(() =>
    expect(shownToasts()).toEqual([["Couldn't share it", "Play 1.8.9 once first so there's a HUD to share."]]),
  );
});

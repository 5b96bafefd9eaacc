import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { orvel } from "@/bridge";
import { deferred, fakeHost } from "@/bridge/testing";
import { localStore } from "@/lib";
import { resetStores } from "@/state/testing";
import { AnnouncementBanner } from "./AnnouncementBanner";
import { QuickPlay } from "./QuickPlay";

const numbered = (count: number) => Array.from({ length: count }, (_, index) => `n${index}`);

test("dismissing an announcement shows the next, and the last 30 are remembered", () => {
  localStore.setJson("orvel.dismissedAnnouncements", numbered(30));
  resetStores({ bootstrap: { announcements: ["n5", "one", "two"].map((id) => ({ id, title: id, level: "INFO" })) } });
  render(<AnnouncementBanner />);
  fireEvent.click(screen.getByLabelText("Dismiss"));
  expect(screen.getByRole("status").textContent).toBe("two");
  expect(localStore.getTextList("orvel.dismissedAnnouncements")).toEqual([...numbered(30).slice(1), "one"]);
});

test("quick play offers eight servers, official ones first, and starts one game at a time", () => {
  const details = { region: "EU", tags: [], description: "" };
  const servers = numbered(10).map((id) => ({ id, name: id, address: id, official: id === "n9", ...details }));
  resetStores({ bootstrap: { servers } });
  const host = fakeHost();
  const launch = vi.spyOn(orvel.game, "launch").mockReturnValue(deferred<true>().promise);
  render(<QuickPlay />);
  expect(host.callsTo("ping_server").map(({ address }) => address)).toEqual(["n9", ...numbered(7)]);
  fireEvent.click(screen.getByLabelText("n9"));
  fireEvent.click(screen.getByLabelText("n0"));
  expect(launch.mock.calls).toEqual([["1.8.9", "n9", undefined]]);
});

import { act, render, screen } from "@testing-library/react";
import user from "@testing-library/user-event";
import { expect, test } from "vitest";
import type { OnlineServer } from "@/bridge";
import { deferred, fakeHost } from "@/bridge/testing";
import { localStore } from "@/lib";
import { resetStores, shownToasts } from "@/state/testing";
import { arrangeServers, type Status } from "./listing";
import { ServersPage } from "./ServersPage";
import sheet from "./servers.css?raw";

const server = (name: string, region = "EU") => ({ id: name, name, address: name, region, tags: [], description: "" });
const online = (players: number | null, ping?: number) => ({ online: true, players, ping }) as OnlineServer;

const SERVERS = [server("down"), server("mute", "NA"), server("busy", "NA · EU"), server("near", "Custom")];
const STATUSES = new Map<string, Status>([
  ["down", { online: false }],
  ["mute", online(null)],
  ["busy", online(900, 120)],
  ["near", online(0, 9)],
]);

test.each([
  [{ sort: "players" }, "busy near down mute"],
  [{ sort: "ping" }, "near busy mute down"],
  [{ sort: "ping", favorites: ["down"] as string[] }, "down near busy mute"],
  [{ sort: "name", region: "NA" }, "busy mute"],
  [{ sort: "name", region: "EU" }, "busy down"],
] as const)("%j lists %s", (choice, names) => {
  const arranged = arrangeServers(SERVERS, { region: "All", favorites: [], statuses: STATUSES, ...choice });
  expect(arranged.map(({ name }) => name).join(" ")).toBe(names);
});

test("an added server is checked, stored in lower case and pinged", async () => {
  resetStores({ bootstrap: { servers: [server("listed.example")] } });
  localStore.setJson("orvel.customServers", [null, { name: "half an entry" }]);
  fakeHost({
    ping_server: ({ address }) => (address.endsWith(":25570") ? online(1234) : Promise.reject(new Error("No."))),
  });
  render(<ServersPage />);
  await screen.findByText("No response");

  const field = screen.getByRole("textbox");
  for (const address of ["mine.example:123456", "Listed.example", " MINE.example:25570"]) {
    await user.clear(field);
    await user.type(field, `${address}{Enter}`);
  }
  await screen.findByText("1,234 playing");
  // A name cut at a narrow width can be read whole.
  expect(screen.getByRole("heading", { name: "mine.example" }).title).toBe("mine.example");
  expect(shownToasts().map(([title]) => title)).toEqual(["Invalid address", "It's already on the list"]);
  expect(localStore.getJson("orvel.customServers")).toMatchObject([
    { name: "mine.example", address: "mine.example:25570" },
  ]);
});

test("a long list is pinged a few servers at a time, and every answer shows", async () => {
  const servers = Array.from({ length: 40 }, (_, index) => server(`s${index}.example`));
  localStorage.clear();
  resetStores({ bootstrap: { servers } });
  const answers = servers.map(() => deferred<OnlineServer>());
  const answerTo = (address: string) => answers[Number(/\d+/.exec(address)?.[0])] ?? deferred<OnlineServer>();
  const host = fakeHost({ ping_server: ({ address }) => answerTo(address).promise });
  render(<ServersPage />);
  const asked = () => host.callsTo("ping_server").length;
  await expect.poll(asked).toBe(16);

  await act(async () => answers[0]?.resolve(online(7)));
  await expect.poll(asked).toBe(17);
  await act(async () => answers.forEach(({ resolve }, index) => resolve(online(index + 100))));
  await expect.poll(asked).toBe(40);
  expect(await screen.findByText("139 playing")).toBeTruthy();
  // The last card is mounted only once scrolled to; the total counts its answer too: 7 + 101 + ... + 139.
  expect(await screen.findByText("4,687 people are playing on this list right now.", { exact: false })).toBeTruthy();
});

test("a refresh shows what changed, also a server that went down", async () => {
  localStorage.clear();
  resetStores({ bootstrap: { servers: [server("a.example"), server("b.example")] } });
  const answers: Record<string, OnlineServer | undefined> = { "a.example": online(7), "b.example": online(3) };
  fakeHost({
    ping_server: ({ address }) => answers[address] ?? Promise.reject(new Error("No.")),
  });
  render(<ServersPage />);
  await screen.findByText("7 playing");

  answers["a.example"] = online(8);
  answers["b.example"] = undefined;
  await user.click(screen.getByRole("button", { name: "Refresh" }));
  expect(await screen.findByText("8 playing")).toBeTruthy();
  expect(await screen.findByText("No response")).toBeTruthy();
});

/** The declarations of each rule of a style sheet, by property, without comments. */
function rulesOf(css: string): Map<string, string>[] {
  const plain = css.replace(/\/\*[\s\S]*?\*\//g, "");
  return [...plain.matchAll(/\{([^{}]*)\}/g)].map(
    ([, body]) =>
      new Map(
        (body ?? "").split(";").flatMap((line) => {
          const [property, ...value] = line.split(":");
          return value.length > 0 ? [[property!.trim(), value.join(":").trim()] as [string, string]] : [];
        }),
      ),
  );
}

test("a card has a fixed height, and one left out of layout is as tall as one laid out, since the grid measures one", () => {
  const rules = rulesOf(sheet);
  const cards = [...sheet.matchAll(/^\.servers-card \{/gm)].map(({ index }) => rulesOf(sheet.slice(index))[0]);
  expect(cards.map((rule) => rule?.get("height")).filter(Boolean)).toEqual([expect.stringMatching(/^\d+(\.\d+)?px$/)]);
  // A stand-in size (contain-intrinsic-size) differs from the laid-out one wherever the contents decide the height.
  const leftOut = rules.filter((rule) => rule.get("content-visibility") === "auto");
  for (const rule of leftOut) expect(rule.get("height")).toMatch(/^\d+(\.\d+)?px$/);
});

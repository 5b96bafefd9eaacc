import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import type { ClanRole } from "@/service";
import { ClanPanel } from "./ClanPanel";
import { actionsOn } from "./roles";

test.each<[ClanRole, ClanRole, string[]]>([
  ["OWNER", "MEMBER", ["promote", "kick"]],
  ["OWNER", "OFFICER", ["transfer", "demote", "kick"]],
  ["OFFICER", "MEMBER", ["kick"]],
  ["OFFICER", "OFFICER", []],
  ["OFFICER", "OWNER", []],
  ["MEMBER", "MEMBER", []],
])("what %s may do to %s", (own, member, actions) => {
  expect(actionsOn(member, own)).toEqual(actions);
});

test("a leader is asked before leaving, and then offered a new clan", async () => {
  const clan = { name: "Owls", tag: "OWL", color: "#fff", size: 2, max: 50, createdAt: "2026-03-15", members: [] };
  const host = fakeHost()
    .serve("GET /api/v1/clan", { clan, role: "OWNER", invites: [], colors: [] })
    .serve("POST /api/v1/clan/leave", {});
  render(<ClanPanel />);
  fireEvent.click(await screen.findByText("Leave clan"));
  screen.getByText("Leave? The oldest officer becomes the leader.");
  expect(host.callsTo("api_request").map(({ method }) => method)).toEqual(["GET"]);

  host.serve("GET /api/v1/clan", { clan: null, invites: [], colors: [] });
  fireEvent.click(screen.getByText("Leave"));
  await screen.findByText("Start a clan");
});

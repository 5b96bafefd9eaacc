import { expect, test } from "vitest";
import { fakeHost } from "@/bridge/testing";
import { playerHeadUrl, serviceApi, setServiceBase } from ".";

test.each([
  [
    { message: "No such player.", error: "not_found" },
    { message: "No such player.", code: "not_found" },
  ],
  ["<html>", { message: "Error 404", code: undefined }],
])("the refusal %j becomes a service error", async (body, expected) => {
  fakeHost().serve("GET /api/v1/auth/me", body, 404);
  await expect(serviceApi.me()).rejects.toMatchObject({ status: 404, ...expected });
});

test.each([
  ["Timed out.", "Timed out."],
  ["", "Can't reach the Orvel servers"],
])("the native failure %j has status 0", async (failure, message) => {
  fakeHost().fail("api_request", failure);
  await expect(serviceApi.me()).rejects.toMatchObject({ status: 0, message });
});

test("values cannot change the path that they are put in", async () => {
  const host = fakeHost({ api_request: { status: 204 } });
  await Promise.all([serviceApi.clans(""), serviceApi.clans("a b&c"), serviceApi.answerClanInvite("../x", false)]);
  expect(host.callsTo("api_request").map(({ path }) => path)).toEqual([
    "/api/v1/clans",
    "/api/v1/clans?q=a%20b%26c",
    "/api/v1/clan/invites/..%2Fx/decline",
  ]);
  setServiceBase("https://api.example/");
  expect(playerHeadUrl("a?b")).toBe("https://api.example/api/v1/players/a%3Fb/head.png?size=64");
});

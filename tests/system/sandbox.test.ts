import { once } from "node:events";
import { expect, onTestFinished, test } from "vitest";
import { WebSocket } from "ws";
import { startSandbox } from "../../sandbox";
import { runProgram } from "../../sandbox/desktop/programs";
import { addUser, openSession, requireUser } from "../../sandbox/maker/users";

async function start(stateFolder?: string) {
  const sandbox = await startSandbox({ stateFolder });
  onTestFinished(() => sandbox.close());
  return sandbox;
}

test("curl reaches a scripted host through the proxy, on one verified connection", async () => {
  const sandbox = await start();
  sandbox.script("https://files.test/*", { body: "lasting" });
  sandbox.script("GET https://files.test/a", { status: 503, times: 1 });
  const curl = (...args: string[]) => runProgram(["curl", "-s", ...args], { ...sandbox.proxyEnv });

  const output = await curl("-w", "|%{http_code} %{num_connects}|", "https://files.test/a", "https://files.test/a?n=2");
  expect(output).toBe("|503 1|lasting|200 0|");
  expect(sandbox.requests("https://files.test/a").map(({ rawPath }) => rawPath)).toEqual(["/a", "/a?n=2"]);

  sandbox.script("https://files.test/cut", { body: "whole", cutAfter: 2 });
  await expect(curl("https://files.test/cut")).rejects.toMatchObject({ stdout: "wh" });
});

test("a socket route can refuse the upgrade", async () => {
  const sandbox = await start();
  sandbox.add({
    routes: (on) =>
      on.socket("/greeting", (request) => {
        const { username } = requireUser(sandbox, request);
        return (socket) => socket.send(username);
      }),
  });
  const greeting = (token: string) =>
    once(new WebSocket(`${sandbox.apiBase}/greeting`, { headers: { authorization: `Bearer ${token}` } }), "message");

  await expect(greeting("stale")).rejects.toThrow("401");
  expect(String((await greeting(openSession(sandbox, addUser(sandbox, "Robin"))))[0])).toBe("Robin");
});

test("with a state folder, a guest's session holds in the next sandbox", async () => {
  const { folder } = await start();
  const first = await start(folder);
  const body = JSON.stringify({ username: "Robin", key: "a".repeat(64) });
  const { token } = await (await fetch(`${first.apiBase}/api/v1/auth/guest`, { method: "POST", body })).json();

  const second = await start(folder);
  const me = await fetch(`${second.apiBase}/api/v1/auth/me`, { headers: { authorization: `Bearer ${token}` } });
  expect(await me.json()).toMatchObject({ user: { username: "Robin" } });
});

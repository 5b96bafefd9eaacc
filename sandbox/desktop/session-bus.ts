import { waitFor } from "../core";
import { putFile, type Home } from "./home";
import { Program, runProgram, type Env } from "./programs";

// It names no service folders, so that nothing is ever started behind our back.
const BUS_CONFIG = `<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>`;

/** The keyring only ever holds the key to stand-in accounts. */
const KEYRING_PASSWORD = "sandbox";

/** Starts a private D-Bus session. Programs join it through `DBUS_SESSION_BUS_ADDRESS`. */
export async function startSessionBus(home: Home): Promise<{ daemon: Program; address: string }> {
  const config = putFile(home.path("session-bus.conf"), BUS_CONFIG);
  const command = ["dbus-daemon", "--nofork", "--print-address", `--config-file=${config}`];
  const daemon = new Program(command, { PATH: process.env.PATH, ...home.env });
  return { daemon, address: await daemon.firstLine() };
}

export async function waitForBusName(name: string, env: Env): Promise<void> {
  const bus = ["--session", "--print-reply", "--dest=org.freedesktop.DBus", "/"];
  const question = ["dbus-send", ...bus, "org.freedesktop.DBus.NameHasOwner", `string:${name}`];
  await waitFor(`${name} on the session bus`, async () => (await runProgram(question, env)).endsWith("true"));
}

/** Starts an unlocked gnome-keyring that keeps its secrets in `home`. */
export async function startKeyring(home: Home, busAddress: string): Promise<Program> {
  const env = { PATH: process.env.PATH, ...home.env, DBUS_SESSION_BUS_ADDRESS: busAddress };
  const keyring = new Program(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"], env);
  keyring.child.stdin.end(KEYRING_PASSWORD);
  await keyring.whileRunning(waitForBusName("org.freedesktop.secrets", env));
  return keyring;
}

import { render, screen, waitFor } from "@testing-library/react";
import user from "@testing-library/user-event";
import { beforeEach, describe, expect, test } from "vitest";
import type { GpuSummary } from "@/bridge";
import { fakeHost } from "@/bridge/testing";
import { appStore } from "@/state";
import { resetStores, shownToasts } from "@/state/testing";
import { CrashDialog } from ".";
import { missingDependencies } from "./dependencies";
import { crashReason, type CrashContext } from "./diagnosis";
import { redactLog } from "./redaction";
import { crashSignature, logExcerpt, ticketBody } from "./report";
import { GL_ON_SERVER_THREAD_CRASH, NO_CONTEXT_CRASH, NO_WINDOW_CRASH, SERVER_THREAD_CRASH } from "./testingReports";

const FABRIC_MISSING =
  "[main/ERROR]: Incompatible mods found!\n - Mod 'Recipe Almanac' (recipe-almanac) 1.0.0 requires any version of trellis, which is missing!";
const NPE = "java.lang.NullPointerException: boom\n\tat net.minecraft.client.Render.draw(Render.java:12)";
const nothing: CrashContext = { memoryMb: 4096, mods: [], gpu: undefined };
const gpu = (fields: Partial<GpuSummary>): GpuSummary => ({
  vendor: "other",
  name: "GPU",
  driver: null,
  basicOnly: false,
  remote: false,
  hybrid: false,
  ...fields,
});

describe("the reason of a crash", () => {
  test.each([
    ["error remapping game jars\nOutOfMemoryError", nothing, "The first-launch setup got interrupted", undefined],
    [FABRIC_MISSING, nothing, "Recipe Almanac needs trellis", "deps"],
    [
      `${NPE}\n\tat sodium.Chunk`,
      { ...nothing, mods: [{ id: "sodium", name: "Sodium" }] },
      "Sodium looks like the cause",
      "mod",
    ],
    [
      "java.lang.OutOfMemoryError: Java heap space\ninvalid LOC header",
      nothing,
      "The game ran out of memory",
      "memory",
    ],
    ["Error: Could not create the Java Virtual Machine.", nothing, "Java couldn't get the memory it asked for", "java"],
    [
      "GLFW error 65543: GLX: Failed to create context: GLXBadFBConfig",
      nothing,
      "Your graphics driver couldn't start OpenGL",
      undefined,
    ],
    [
      "net.fabricmc.loader.impl.FormattedException: Unfixable conflicts",
      nothing,
      "Fabric doesn't work on this Minecraft version",
      undefined,
    ],
    ["UnsupportedClassVersionError: class file version 65.0", nothing, "Wrong Java version", "java"],
    [
      "org.spongepowered.asm.mixin.injection.throwables.InvalidInjectionException",
      nothing,
      "Another mod is clashing with Orvel",
      undefined,
    ],
    ["java.util.zip.ZipException: invalid entry", nothing, "A game file looks corrupted", "repair"],
    ["Stopping!", nothing, undefined, undefined],
  ])("%s", (log, context, title, fix) => {
    const reason = crashReason(log, context);
    expect([reason?.title, reason?.fix?.kind]).toEqual([title, fix]);
  });

  test("a mod is not blamed for a short id, nor for being in the list of loaded mods", () => {
    const loaded = "Loading 2 mods:\n\t- zoom 1.0\n\t- ab 2.0\n";
    const mods = [
      { id: "ab", name: "AB" },
      { id: "zoom", name: "Zoom" },
    ];
    expect(crashReason(`${loaded}${NPE} in ab`, { ...nothing, mods })).toBeNull();
  });

  test("the memory it had is told, and an unset memory too", () => {
    const oom = "java.lang.OutOfMemoryError";
    expect(crashReason(oom, nothing)?.text).toMatch(/^It had 4\.0 GB\. /);
    expect(crashReason(oom, { ...nothing, memoryMb: undefined })?.text).toMatch(/^It had too little memory\. /);
  });

  test.each([
    [gpu({ remote: true }), "Minecraft can't start over Remote Desktop", undefined],
    [gpu({ basicOnly: true }), "Your PC has no graphics driver installed", "windows"],
    [gpu({ vendor: "nvidia", driver: "550.1", hybrid: true }), "Your graphics driver couldn't start OpenGL", "nvidia"],
    [undefined, "Your graphics driver couldn't start OpenGL", "windows"],
  ])("the graphics advice for %o", (summary, title, driver) => {
    const reason = crashReason("No OpenGL context found in the current thread.", { ...nothing, gpu: summary });
    expect(reason?.title).toBe(title);
    expect(reason?.action && "driver" in reason.action ? reason.action.driver : undefined).toBe(driver);
    if (summary?.vendor === "nvidia") {
      expect(reason?.text).toBe(
        "Update your NVIDIA graphics driver (you have 550.1) and restart the PC. On laptops, also make sure Java runs on the dedicated GPU.",
      );
    }
  });
});

describe("a crash report's system details", () => {
  const mods = [
    { id: "appleskin", name: "AppleSkin" },
    { id: "armorplus", name: "ArmorPlus" },
    { id: "baubles", name: "Baubles" },
    { id: "jei", name: "Just Enough Items" },
    { id: "mixinbooter", name: "MixinBooter" },
  ];

  test.each([
    [gpu({ basicOnly: true }), [], undefined],
    [gpu({ vendor: "nvidia", name: "NVIDIA GeForce GTX 1060", driver: "391.35" }), [], undefined],
    [undefined, [], undefined],
    [gpu({ basicOnly: true }), mods, "ArmorPlus looks like the cause"],
  ])("count for nothing in the report of a server's thread (%o, %o)", (summary, enabled, title) => {
    expect(crashReason(SERVER_THREAD_CRASH, { ...nothing, mods: enabled, gpu: summary })?.title).toBe(title);
  });

  test("never read a sign from the game's own flags", () => {
    const flags = "\tJVM Flags: 3 total; -Xmx4096M -Xms256M -XX:+HeapDumpOnOutOfMemoryError";
    const report = SERVER_THREAD_CRASH.replace(/\tJVM Flags: [^\r\n]*/, flags);
    expect(report).toContain(flags);
    expect(crashReason(report, nothing)).toBeNull();
  });

  test("leave the signs of a window that could not be made", () => {
    const reason = crashReason(NO_WINDOW_CRASH, { ...nothing, mods, gpu: gpu({ basicOnly: true }) });
    expect(reason?.title).toBe("Your PC has no graphics driver installed");
  });
});

describe("a missing OpenGL context", () => {
  test.each([
    ["the game's own thread", NO_CONTEXT_CRASH, "Your graphics driver couldn't start OpenGL"],
    ["the integrated server's thread", GL_ON_SERVER_THREAD_CRASH, undefined],
    [
      "the integrated server's thread, in lines that end in LF",
      GL_ON_SERVER_THREAD_CRASH.replaceAll("\r\n", "\n"),
      undefined,
    ],
  ])("on %s", (_, log, title) => {
    expect(crashReason(log, nothing)?.title).toBe(title);
  });
});

describe("missing dependencies", () => {
  test.each([
    [FABRIC_MISSING, { by: "Recipe Almanac", deps: ["trellis"] }],
    ["Mod 'A' (a) 1.0 requires version 1 or later of fabricloader, which is missing!", null],
    [
      "HARD_DEP_NO_CANDIDATE zoomy 1.0 {depends Cloth-Config @ [>=4]}\nLoaded mod 'Zoomy' (zoomy)",
      { by: "Zoomy", deps: ["cloth-config"] },
    ],
    [
      "\t- Install fabric-api, any version.\nFix: add [add:modmenu 1.0, add:fabric-api 2], remove []",
      { deps: ["fabric-api", "modmenu"] },
    ],
  ])("in %s", (log, found) => {
    expect(missingDependencies(log)).toEqual(found && { by: undefined, ...found });
  });
});

test.each([
  ["token=abcdefgh1234", "token=[hidden]"],
  ["Session: short", "Session: short"],
  ["signed eyJhbGciOi.abcdefghij.abcdefghij in", "signed [token] in"],
  ["--accessToken 0123abcd --x", "--accessToken [hidden] --x"],
  ["mail me at robin@example.org", "mail me at [email]"],
  ["127.0.0.1 and 0.0.0.0 stay, 192.168.1.20 goes", "127.0.0.1 and 0.0.0.0 stay, [ip] goes"],
  ["C:\\Users\\Robin Hood\\AppData and /home/robin/.orvel", "C:\\Users\\[user]\\AppData and /home/[user]/.orvel"],
])("redacting %s", (log, redacted) => expect(redactLog(log)).toBe(redacted));

test("the signature is the first error line with the game's own frame under it", () => {
  const log = `[12:00] [WARN] java.io.IOException: minor\n[12:01] [Render thread/ERROR] (Minecraft) ${NPE}`;
  expect(crashSignature(log)).toEqual({
    title: "java.lang.NullPointerException: boom",
    signature: "java.lang.NullPointerException: boom at net.minecraft.client.Render.draw(Render.java:12)",
  });
  expect(crashSignature("Stopping!")).toBeNull();
});

test("the excerpt starts a little before the first error, and the ticket never grows past its limit", () => {
  const log = `${`${"x".repeat(99)}\n`.repeat(10)}${"y".repeat(50)}Caused by: it ${"y".repeat(9000)}`;
  // From the start of the line that holds the 300th character before the error.
  expect(logExcerpt(log, 20_000).indexOf("Caused by")).toBe(350);
  const machine = { version: "1.8.9", launcher: "1.0", platform: "linux", gpu: undefined, mods: [] };
  const body = ticketBody(1, logExcerpt(log, 6000), null, machine);
  expect(body).toHaveLength(4900);
  expect(body.endsWith("y".repeat(100))).toBe(true);
});

describe("the dialog", () => {
  beforeEach(() => resetStores({ version: "1.20.1" }));

  function crashOn(version: string, log: string, answers: Parameters<typeof fakeHost>[0] = {}) {
    const host = fakeHost({
      mods_list: [],
      gpu_report: gpu({}),
      app_info: { version: "2.0.0", platform: "linux" },
      ...answers,
    });
    host.settings = { memoryMb: 4096, autoCrashReports: true };
    appStore.setState({ crash: { code: 1, log, version } });
    render(<CrashDialog />);
    return host;
  }

  test("a missing dependency is installed into the version that crashed, and the crash reported once", async () => {
    const host = crashOn("1.8.9", `${FABRIC_MISSING}\njava.lang.RuntimeException: stop`, {
      mods_install_missing: { installed: ["trellis"], missing: [], mods: [] },
    });
    host.serve("POST /api/v1/support/crash", { ok: true, reports: 3 });
    await user.click(await screen.findByRole("button", { name: "Fix it for me" }));
    await screen.findByText("Installed trellis. Press Play to try again.");
    expect(host.callsTo("mods_install_missing")).toEqual([{ version: "1.8.9", ids: ["trellis"] }]);
    expect(screen.queryByRole("button", { name: "Fix it for me" })).toBeNull();
    await screen.findByText(
      "The Orvel team got this crash report by itself, and 3 players hit this too. Send it to support to get an answer.",
    );
    const reports = host.calls.filter((call) => JSON.stringify(call.args).includes("support/crash"));
    expect(reports).toHaveLength(1);
    expect(reports[0]?.args).toMatchObject({ body: { mc: "1.8.9", launcher: "2.0.0", hint: "" } });
  });

  test("without automatic reports nothing is sent, and a failed fix leaves the dialog as it was", async () => {
    const host = crashOn("1.8.9", "java.lang.OutOfMemoryError", { app_info: {} });
    host.settings.autoCrashReports = false;
    host.fail("settings_set", "The disk is full.");
    await user.click(await screen.findByRole("button", { name: "Fix it for me" }));
    await waitFor(() => expect(shownToasts()).toEqual([["Couldn't fix it automatically", "The disk is full."]]));
    screen.getByRole("button", { name: "Fix it for me" });
    expect(host.callsTo("api_request")).toEqual([]);
    expect(screen.queryByText(/The Orvel team got this crash report/)).toBeNull();
  });

  test.each([
    [16, 4096],
    [6, 2048],
  ])("running out of memory on %i GB sets %i MB", async (ramGb, memoryMb) => {
    const host = crashOn("1.8.9", "java.lang.OutOfMemoryError", { desktop_hardware: { ramGb }, settings_set: {} });
    await user.click(await screen.findByRole("button", { name: "Fix it for me" }));
    await screen.findByText(`Memory set to ${memoryMb / 1024} GB. Press Play to try again.`);
    expect(host.callsTo("settings_set")).toEqual([{ patch: { memoryMb } }]);
  });

  test("a blamed mod is turned off, and the search for a broken mod starts on the version that crashed", async () => {
    const mods = ["sodium", "zoom"].map((id) => ({ id, name: id, file: `${id}.jar`, enabled: true }));
    const host = crashOn("1.8.9", `${NPE}\n\tat sodium.Chunk`, {
      mods_list: mods,
      mods_toggle: [],
      bisect_start: { version: "1.8.9", step: 1, total: 2, testing: ["zoom"], culprit: null, failed: false },
    });
    await user.click(await screen.findByRole("button", { name: "Fix it for me" }));
    await screen.findByText("sodium is off now. Press Play to try again.");
    expect(host.callsTo("mods_toggle")).toEqual([{ version: "1.8.9", file: "sodium.jar", enabled: false }]);

    await user.click(screen.getByRole("button", { name: "Find the broken mod" }));
    await waitFor(() => expect(appStore.getState().crash).toBeNull());
    expect(host.callsTo("bisect_start")).toEqual([{ version: "1.8.9" }]);
    expect(appStore.getState().version).toBe("1.8.9");
  });

  test.each([
    { crashEndsSearch: false, words: "Orvel will switch to the next group of mods.", button: "Next test" },
    { crashEndsSearch: true, words: "That was the last test. Its crash ends the search.", button: "See the result" },
  ])("a crash during a test moves the search on with $button", async ({ crashEndsSearch, words, button }) => {
    const host = crashOn("1.8.9", NPE, { bisect_answer: null });
    appStore.setState({
      bisect: {
        version: "1.8.9",
        step: 2,
        total: 3,
        left: 2,
        testing: ["a"],
        culprit: null,
        failed: false,
        crashed: [],
        crashEndsSearch,
      },
    });
    await screen.findByText("Test 2 crashed");
    screen.getByText(words, { exact: false });
    await user.click(screen.getByRole("button", { name: button }));
    await waitFor(() => expect(appStore.getState().crash).toBeNull());
    expect(host.callsTo("bisect_answer")).toEqual([{ crashed: true }]);
  });

  test("Mods opens on the version that crashed", async () => {
    crashOn("1.8.9", "Mixin apply failed", {
      mods_list: [{ id: "zoom", name: "Zoom", file: "zoom.jar", enabled: true }],
    });
    await user.click(await screen.findByRole("button", { name: "Open Mods" }));
    expect(appStore.getState()).toMatchObject({ crash: null, route: "mods", version: "1.8.9" });
  });

  test("a ticket carries the version that crashed and opens in Support", async () => {
    const host = crashOn("1.8.9", "");
    host.serve("POST /api/v1/tickets", ({ subject }: { subject: string }) => ({ ticket: { number: 42, subject } }));
    await screen.findByText("The game didn't leave any output.");
    await user.click(screen.getByRole("button", { name: "Send to support" }));
    await waitFor(() => expect(appStore.getState().openTicket).toBe(42));
    expect(appStore.getState()).toMatchObject({ crash: null, route: "support" });
    expect(shownToasts()).toEqual([["Ticket #42 opened", "The log is attached. We'll reply in Support."]]);
    const [ticket] = host.callsTo("api_request").filter(({ path }) => path === "/api/v1/tickets");
    expect(ticket?.body).toMatchObject({ category: "BUG", subject: "Game crash on 1.8.9 (code 1)" });
  });
});

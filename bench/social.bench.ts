// A large circle of friends and long chats in the real window: presence changes arriving into the friends list, a long
// conversation opened, and live messages arriving into it. Each at today's size and at ten times it, in one run.
import { waitFor } from "../sandbox";
import { isConnected } from "../sandbox/maker/realtime";
import { befriend } from "../sandbox/maker/social/friendships";
import { sendMessage, storeMessage } from "../sandbox/maker/social/messages";
import { player, tell } from "../sandbox/maker/social/people";
import { addUser, type User } from "../sandbox/maker/users";
import { LauncherWindow } from "../tests/support/window";
import { longestFrameMs } from "./frames";
import { waitForQuietMachine, watchLoad } from "./load";
import { report } from "./measure";
import { webProcessAnonymousMb } from "./memory";

const FRIENDS = [100, 1000];
const PRESENCE_CHANGES = 100;
const MESSAGES = [1000, 10_000];
const LIVE_MESSAGES = 50;
/** Apart, as they come from many friends: each is its own task in the page. */
const ARRIVAL_GAP_MS = 20;
const FRAME_BUDGET_MS = 50;
const OPENING_BUDGET_MS = 300;
const MEMORY_BUDGET_MB = 50;
const MESSAGE_GAP_MS = 3 * 60_000;
const MB = 1_000_000;

const sleep = (ms: number) => new Promise((wake) => setTimeout(wake, ms));
const frameBudget = { referenceName: "the budget", goal: 1 };

const window = await LauncherWindow.open({ motion: true });
const friends: User[] = [];

/** Runs inside the page. */
const shows = (text: string) => document.querySelector(".page-area")?.textContent?.includes(text) ?? false;
const showing = (what: string, text: string) => waitFor(what, () => window.execute(shows, text));

/** Runs inside the page: how many friends the list's head counts, of those online or of all, written as "1,000". */
function countShown(which: "online" | "total"): number {
  const head = document.querySelector(".fr-side-head")?.textContent ?? "";
  return Number(new RegExp(`([\\d,]+) ${which}`).exec(head)?.[1]?.replaceAll(",", ""));
}

async function growCircle(self: User, size: number) {
  const shown = await waitFor("the friends list", () => window.execute(countShown, "total"));
  const total = shown + size - friends.length;
  while (friends.length < size) {
    const friend = addUser(window.sandbox, `Pal${String(friends.length).padStart(4, "0")}`);
    befriend(window.sandbox, self, friend);
    friends.push(friend);
  }
  tell(window.sandbox, self.uuid, { type: "friendsChanged" });
  await waitFor(`${size} friends`, async () => (await window.execute(countShown, "total")) === total);
}

async function measurePresence(self: User, size: number) {
  await growCircle(self, size);
  // Every change brings another friend online, who was offline when the list was read.
  const online = (await window.execute(countShown, "online")) + PRESENCE_CHANGES;
  const longest = await longestFrameMs(window, async () => {
    for (let change = 0; change < PRESENCE_CHANGES; change++) {
      const { uuid } = friends[(change * 7) % size] as User;
      tell(window.sandbox, self.uuid, {
        type: "friendPresence",
        uuid,
        status: "ONLINE",
        statusText: `change ${size}-${change}`,
      });
      await sleep(ARRIVAL_GAP_MS);
    }
    await waitFor("the last presence", async () => (await window.execute(countShown, "online")) === online);
  });
  const name = `The longest frame of ${PRESENCE_CHANGES} presence changes at ${size} friends`;
  report({ name, ...frameBudget }, longest, FRAME_BUDGET_MS);
}

function fillConversation(self: User, friend: User, count: number): number {
  let bytes = 0;
  for (let index = 0; index < count; index++) {
    const body = `message ${index} of a long talk about the base by the river`;
    const [from, to] = index % 3 ? [friend, self] : [self, friend];
    const message = storeMessage(window.sandbox, from, to, { body });
    message.at = new Date(Date.now() - (count - index) * MESSAGE_GAP_MS).toISOString();
    Object.assign(message, { delivered: true, read: true });
    bytes += JSON.stringify(message).length;
  }
  return bytes / MB;
}

/** Runs inside the page: clicks the friend's row, and answers how long the newest message took to show. */
function openChatInPage(name: string, newest: string): Promise<number> {
  const rows = [...document.querySelectorAll<HTMLElement>(".fr-list button")];
  const row = rows.find((button) => button.textContent === name);
  if (!row) throw new Error(`There is no row for ${name}.`);
  const start = performance.now();
  row.click();
  return new Promise((answer) => {
    const look = () => {
      const shown = document.querySelector(".chat-thread")?.textContent?.includes(newest);
      if (shown) answer(performance.now() - start);
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

async function measureChat(self: User, friend: User, count: number) {
  const chatMb = fillConversation(self, friend, count);
  const before = webProcessAnonymousMb(window);
  const opening = await window.execute(openChatInPage, friend.username, `message ${count - 1} of`);
  report({ name: `Opening a chat of ${count} messages`, ...frameBudget }, opening, OPENING_BUDGET_MS);

  const longest = await longestFrameMs(window, async () => {
    for (let index = 0; index < LIVE_MESSAGES; index++) {
      sendMessage(window.sandbox, friend, self, { body: `live ${count}-${index}` });
      await sleep(ARRIVAL_GAP_MS);
    }
    await showing("the last live message", `live ${count}-${LIVE_MESSAGES - 1}`);
  });
  report(
    { name: `The longest frame of ${LIVE_MESSAGES} live messages into it`, ...frameBudget },
    longest,
    FRAME_BUDGET_MS,
  );
  const grown = webProcessAnonymousMb(window) - before;
  const memory = { referenceName: `the budget above the chat's own ${chatMb.toFixed(1)} MB`, goal: 1, unit: "MB" };
  report({ name: "The page's memory grown meanwhile", ...memory }, grown, chatMb + MEMORY_BUDGET_MB);
}

try {
  const { name } = await window.signInAsGuest();
  const self = player(window.sandbox, name);
  await waitFor("the live connection", () => isConnected(window.sandbox, self.uuid));
  await window.resize(1280, 800);
  await window.click("View friends list");
  await waitForQuietMachine();
  const load = watchLoad();
  for (const size of FRIENDS) await measurePresence(self, size);
  // Friends whose presence changed, and who are at the top of the list for that.
  const partners = [friends[0], friends[7]] as User[];
  for (const [index, count] of MESSAGES.entries()) await measureChat(self, partners[index] as User, count);
  console.log(`  (${load.stop()})`);
} finally {
  await window.close();
}

/** Levels, the daily reward with its streak, and today's missions. */
import { defineService, found, Refusal, type Sandbox } from "../core";
import { DAY_MS } from "../make/time";
import { pushTo } from "./realtime";
import { requireUser, type User } from "./users";

/** Coins for each day of a week's streak. */
const REWARDS = [50, 75, 100, 125, 150, 200, 500];
const DAILY_XP = 40;
const LEVEL_UP_COINS = 250;

interface Mission {
  id: string;
  label: string;
  xp: number;
  coins: number;
  goal: number;
  unit?: string;
}

const MISSIONS: Mission[] = [
  { id: "play-30", label: "Play for 30 minutes", xp: 60, coins: 40, goal: 30, unit: "min" },
  { id: "say-hi", label: "Send a message to a friend", xp: 30, coins: 0, goal: 1 },
  { id: "win-duels", label: "Win 3 duels on Orvel Network", xp: 120, coins: 100, goal: 3 },
];

interface Standing {
  /** Total XP. */
  xp: number;
  streak: number;
  /** The day number (days since 1970, UTC) of the last claim. */
  lastClaim: number;
  missions: Map<string, { progress: number; claimed: boolean }>;
}

const today = () => Math.floor(Date.now() / DAY_MS);
/** Level n takes 100 × n XP to finish. */
const needFor = (level: number) => 100 * level;

function levelOf(xp: number) {
  let level = 1;
  let left = xp;
  while (left >= needFor(level)) left -= needFor(level++);
  return { level, levelXp: left, levelNeed: needFor(level) };
}

/** A new player has a streak under way and a mission to claim, so that Home has something to offer. */
function newStanding(): Standing {
  const missions = new Map([
    ["play-30", { progress: 18, claimed: false }],
    ["say-hi", { progress: 1, claimed: false }],
    ["win-duels", { progress: 1, claimed: false }],
  ]);
  return { xp: 420, streak: 2, lastClaim: today() - 1, missions };
}

export const progress = defineService({
  savedAs: "progress",
  state: () => ({ standings: new Map<string, Standing>() }),
  routes(on, _state, sandbox) {
    on.get("/api/v1/progress", (request) => progressOf(standingOf(sandbox, requireUser(sandbox, request))));

    on.post("/api/v1/progress/daily", (request) => {
      const user = requireUser(sandbox, request);
      const standing = standingOf(sandbox, user);
      if (standing.lastClaim === today()) throw new Refusal(409, "You already claimed today's reward.");
      const streak = standing.lastClaim === today() - 1 && standing.streak < REWARDS.length ? standing.streak + 1 : 1;
      Object.assign(standing, { streak, lastClaim: today() });
      const coins = REWARDS[streak - 1] ?? 0;
      const levelUp = reward(sandbox, user, standing, DAILY_XP, coins);
      return { progress: progressOf(standing), day: streak, coins, levelUp };
    });

    on.post("/api/v1/progress/missions/:id/claim", (request) => {
      const user = requireUser(sandbox, request);
      const standing = standingOf(sandbox, user);
      const mission = found(
        MISSIONS.find(({ id }) => id === request.params.id),
        "That mission doesn't exist.",
      );
      const state = standing.missions.get(mission.id) ?? { progress: 0, claimed: false };
      if (state.claimed) throw new Refusal(409, "You already claimed this mission.");
      if (state.progress < mission.goal) throw new Refusal(409, "Finish the mission first.");
      standing.missions.set(mission.id, { ...state, claimed: true });
      const levelUp = reward(sandbox, user, standing, mission.xp, mission.coins);
      return { progress: progressOf(standing), xp: mission.xp, coins: mission.coins, levelUp };
    });
  },
});

function standingOf(sandbox: Sandbox, { uuid }: User): Standing {
  const { standings } = sandbox.state(progress);
  if (!standings.has(uuid)) standings.set(uuid, newStanding());
  const standing = standings.get(uuid)!;
  // A missed day ends the streak.
  if (standing.lastClaim < today() - 1) standing.streak = 0;
  return standing;
}

/** Adds XP and coins; answers the new level when the XP finished one, which pays a bonus. */
function reward(sandbox: Sandbox, user: User, standing: Standing, xp: number, coins: number) {
  const before = levelOf(standing.xp).level;
  standing.xp += xp;
  const { level } = levelOf(standing.xp);
  const levelUp = level > before ? { level, coins: LEVEL_UP_COINS } : undefined;
  user.coins += coins + (levelUp?.coins ?? 0);
  user.xp = standing.xp;
  pushTo(sandbox, user.uuid, { type: "coins", coins: user.coins });
  return levelUp;
}

function progressOf(standing: Standing) {
  const claimedToday = standing.lastClaim === today();
  const missions = MISSIONS.map(({ id, label, xp, coins, goal, unit }) => {
    const { progress: done = 0, claimed = false } = standing.missions.get(id) ?? {};
    const progress = Math.min(done, goal);
    return { id, label, xp, coins, goal, unit: unit ?? "", progress, done: progress >= goal, claimed };
  });
  return {
    daily: {
      claimedToday,
      streak: standing.streak,
      nextDay: standing.streak >= REWARDS.length ? 1 : standing.streak + 1,
      rewards: REWARDS,
    },
    resetsAt: new Date((today() + 1) * DAY_MS).toISOString(),
    xp: standing.xp,
    ...levelOf(standing.xp),
    missions,
  };
}

import { Check, Coins, Gift } from "lucide-react";
import { formatCount, type Mission, type Progress } from "@/service";
import { Button, Card, classes, Progress as Bar } from "@/ui";
import { dailyHeadline, rewardDays } from "./dailyDays";
import { timeLeft } from "./timeLeft";
import { useProgress } from "./useProgress";

type Claims = ReturnType<typeof useProgress>;

function DailyReward({ progress, claims }: { progress: Progress; claims: Claims }) {
  const { daily, resetsAt } = progress;
  const reward = daily.rewards[daily.nextDay - 1] ?? 0;
  return (
    <Card padded className="cm-daily">
      <header className="cm-head">
        <Gift size={18} />
        <h3>{dailyHeadline(daily)}</h3>
      </header>
      <div className="cm-days">
        {rewardDays(daily).map(({ day, coins, collected, today }) => (
          <div
            key={day}
            className={classes(
              "cm-day",
              collected && "collected",
              today && "today",
              day === 7 && "big",
              claims.justClaimed === day && "just",
            )}
          >
            <span className="cm-day-number">{`Day ${day}`}</span>
            {collected ? <Check size={18} /> : <Coins size={16} />}
            {!collected && <b data-no-i18n>{formatCount(coins)}</b>}
          </div>
        ))}
      </div>
      <Button
        variant="primary"
        icon={daily.claimedToday ? undefined : Coins}
        busy={claims.isBusy("daily")}
        disabled={daily.claimedToday}
        onClick={() => void claims.claimDaily()}
      >
        {daily.claimedToday ? `Next in ${timeLeft(resetsAt)}` : `Claim ${formatCount(reward)} coins`}
      </Button>
    </Card>
  );
}

function MissionRow({ mission, claims }: { mission: Mission; claims: Claims }) {
  const { id, label, xp, coins, progress, goal, unit, done, claimed } = mission;
  const count = unit === "min" ? `${progress}/${goal} min` : `${progress}/${goal}`;
  return (
    <div className="cm-mission">
      <div className="grow">
        <div className="cm-mission-title">
          <span data-no-i18n>{label}</span>
          <span className="cm-mission-reward" data-no-i18n>
            {`+${xp} XP`}
            {coins > 0 && (
              <>
                {" · "}
                <Coins size={12} />
                <span data-no-i18n>{formatCount(coins)}</span>
              </>
            )}
          </span>
        </div>
        <div data-no-i18n>
          <Bar percent={goal > 0 ? Math.min(100, (progress / goal) * 100) : 100} label={label} />
        </div>
        <span className="cm-count">{count}</span>
      </div>
      {claimed ? (
        <span className="cm-claimed">Claimed</span>
      ) : (
        done && (
          <Button size="sm" variant="primary" busy={claims.isBusy(id)} onClick={() => void claims.claimMission(id)}>
            Claim
          </Button>
        )
      )}
    </div>
  );
}

function Missions({ progress, claims }: { progress: Progress; claims: Claims }) {
  const { level, xp, levelXp, levelNeed, missions, resetsAt } = progress;
  return (
    <Card padded className="cm-missions">
      <header className="cm-head">
        <div className="grow">
          <h3>Today's missions</h3>
          <span className="muted">{`New ones in ${timeLeft(resetsAt)}`}</span>
        </div>
        <div className="cm-level" title={`${formatCount(xp)} XP in total`}>
          <strong>{`Level ${level}`}</strong>
          <Bar percent={levelNeed > 0 ? (levelXp / levelNeed) * 100 : 0} label={`Level ${level}`} />
          <span data-no-i18n>{`${levelXp}/${levelNeed}`}</span>
        </div>
      </header>
      {missions.map((mission) => (
        <MissionRow key={mission.id} mission={mission} claims={claims} />
      ))}
    </Card>
  );
}

/** The daily reward and today's missions, side by side below the news. */
export function ProgressCards() {
  const claims = useProgress();
  const { progress } = claims;
  if (!progress) return null;
  return (
    <>
      <DailyReward progress={progress} claims={claims} />
      <Missions progress={progress} claims={claims} />
    </>
  );
}

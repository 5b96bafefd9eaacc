import {
  Camera,
  Clock,
  Crown,
  Flame,
  Heart,
  Link2,
  ShieldCheck,
  Shirt,
  Sparkles,
  Trophy,
  Users,
  type LucideIcon,
} from "lucide-react";
import { usePageEvent } from "@/lib";
import { serviceApi, type Achievement } from "@/service";
import { openLink, useApp, useLoad } from "@/state";
import { Card, Progress } from "@/ui";

const ICONS: Record<string, LucideIcon> = {
  Camera,
  Clock,
  Crown,
  Flame,
  Heart,
  Link2,
  ShieldCheck,
  Shirt,
  Sparkles,
  Users,
};
const MAX_ICONS = 8;

const ratioOf = ({ progress }: Achievement) =>
  progress && progress.target > 0 ? progress.current / progress.target : 0;

/** The locked achievement that the player is closest to. */
export function nextAchievement(achievements: Achievement[]): Achievement | undefined {
  const locked = achievements.filter(({ unlocked }) => !unlocked);
  return locked.reduce<Achievement | undefined>(
    (best, one) => (!best || ratioOf(one) > ratioOf(best) ? one : best),
    undefined,
  );
}

function Next({ achievement }: { achievement: Achievement }) {
  const { current = 0, target = 0 } = achievement.progress ?? {};
  return (
    <div className="cm-next">
      <div className="cm-next-title">
        <span className="muted">Next:</span>{" "}
        <span data-no-i18n>
          <strong>{achievement.name}</strong> <span className="muted">{`· ${achievement.description}`}</span>
        </span>
      </div>
      <div data-no-i18n>
        <Progress percent={ratioOf(achievement) * 100} label={achievement.name} />
      </div>
      <span className="cm-count" data-no-i18n>{`${current}/${target}`}</span>
    </div>
  );
}

/** What the player has achieved so far, and what is next. */
export function AchievementsCard() {
  const user = useApp((state) => state.user);
  const loaded = useLoad(serviceApi.achievements, { key: user?.uuid, enabled: Boolean(user) });
  usePageEvent("orvel:achievement", () => void loaded.reload());
  const answer = loaded.data;
  if (!user || !answer || answer.total === 0) return null;

  const unlocked = answer.achievements.filter((achievement) => achievement.unlocked).slice(0, MAX_ICONS);
  const next = nextAchievement(answer.achievements);
  return (
    <Card padded className="cm-achievements">
      <header className="cm-head">
        <Trophy size={18} />
        <div className="grow">
          <h3>Achievements</h3>
          <span className="muted">{`${answer.unlocked} of ${answer.total} unlocked`}</span>
        </div>
        <button type="button" className="link" onClick={() => openLink(`/player/${encodeURIComponent(user.username)}`)}>
          See all
        </button>
      </header>
      <div className="cm-badges">
        {unlocked.map(({ id, icon, tier, name, description }) => {
          const Icon = ICONS[icon] ?? Trophy;
          return (
            <span key={id} className={`cm-badge tier-${tier}`} title={`${name}: ${description}`} data-no-i18n>
              <Icon size={18} />
            </span>
          );
        })}
      </div>
      {next && <Next achievement={next} />}
    </Card>
  );
}

import { BarChart3, Check } from "lucide-react";
import { usePageEvent } from "@/lib";
import { formatCount, serviceApi, type Poll } from "@/service";
import { useAction, useLoad } from "@/state";
import { Card, classes } from "@/ui";
import { shareOf, withLiveVotes } from "./pollVotes";

function Option({ poll, index, onVote }: { poll: Poll; index: number; onVote(index: number): void }) {
  const voted = poll.myVote !== null;
  const mine = poll.myVote === index;
  const share = shareOf(poll.counts[index] ?? 0, poll.total);
  return (
    <button
      type="button"
      className={classes("cm-option", mine && "mine")}
      aria-pressed={mine}
      onClick={() => onVote(index)}
    >
      <span className="cm-option-fill" style={{ width: voted ? `${share}%` : 0 }} />
      <span className="grow" data-no-i18n>
        {poll.options[index]}
      </span>
      {mine && <Check size={15} />}
      {voted && <b data-no-i18n>{`${share}%`}</b>}
    </button>
  );
}

/** The open community poll. */
export function PollCard() {
  const polls = useLoad(serviceApi.polls);
  const poll = polls.data?.open[0];
  const { run, busy } = useAction();
  const show = (shown: Poll) => polls.setData({ open: [shown, ...(polls.data?.open.slice(1) ?? [])] });
  usePageEvent("orvel:pollVotes", (message) => {
    const counted = poll && withLiveVotes(poll, message);
    if (counted && counted !== poll) show(counted);
  });
  if (!poll) return null;

  const vote = (option: number) => {
    if (busy || poll.myVote === option) return;
    void run("Couldn't save your vote", async () => show((await serviceApi.vote(poll.id, option)).poll));
  };
  return (
    <Card padded className="cm-poll">
      <header className="cm-head">
        <BarChart3 size={18} />
        <span className="cm-eyebrow">Community poll</span>
      </header>
      <h3 data-no-i18n>{poll.question}</h3>
      <div className="cm-options">
        {poll.options.map((_, index) => (
          <Option key={index} poll={poll} index={index} onVote={vote} />
        ))}
      </div>
      <span className="muted">{poll.total === 1 ? "1 vote" : `${formatCount(poll.total)} votes`}</span>
    </Card>
  );
}

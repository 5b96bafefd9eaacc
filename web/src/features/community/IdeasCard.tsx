import { ChevronUp, Lightbulb } from "lucide-react";
import { serviceApi, type Suggestion } from "@/service";
import { openLink, useAction, useLoad, websiteUrl } from "@/state";
import { Card, classes } from "@/ui";

const SHOWN = 4;
const STATUS_LABELS: Record<string, string> = { PLANNED: "Planned", IN_PROGRESS: "In progress" };

/** The top ideas that are not done yet. */
export const openIdeas = (suggestions: Suggestion[]) =>
  suggestions.filter(({ status }) => status !== "DONE").slice(0, SHOWN);

/** Signed in on the website when it can be, so that the player can post straight away. */
async function openSuggestions() {
  const next = encodeURIComponent("/suggestions");
  try {
    const { url } = await serviceApi.webCode();
    openLink(`${url}&next=${next}`);
  } catch {
    openLink(websiteUrl("/suggestions"));
  }
}

function IdeaRow({ idea, onVoted }: { idea: Suggestion; onVoted(idea: Suggestion): void }) {
  const { run, busy } = useAction();
  const vote = () =>
    run("Couldn't vote", async () => onVoted({ ...idea, ...(await serviceApi.voteSuggestion(idea.id)) }));
  const status = STATUS_LABELS[idea.status];
  return (
    <div className="cm-idea">
      <button
        type="button"
        className={classes("cm-vote", idea.voted && "voted")}
        title={idea.voted ? "Remove your vote" : "Vote"}
        aria-pressed={idea.voted}
        disabled={busy}
        onClick={() => void vote()}
      >
        <ChevronUp size={15} />
        <b data-no-i18n>{idea.votes}</b>
      </button>
      <span className="grow" data-no-i18n>
        {idea.title}
      </span>
      {status && <span className={`cm-status status-${idea.status.toLowerCase()}`}>{status}</span>}
    </div>
  );
}

/** What players want next, to vote on. */
export function IdeasCard() {
  const loaded = useLoad(serviceApi.suggestions);
  const ideas = openIdeas(loaded.data?.suggestions ?? []);
  if (ideas.length === 0) return null;
  const replace = (voted: Suggestion) =>
    loaded.setData({
      suggestions: (loaded.data?.suggestions ?? []).map((idea) => (idea.id === voted.id ? voted : idea)),
    });
  return (
    <Card padded className="cm-ideas">
      <header className="cm-head">
        <Lightbulb size={18} />
        <div className="grow">
          <h3>Community ideas</h3>
          <span className="muted">What players want next</span>
        </div>
        <button type="button" className="link" onClick={() => void openSuggestions()}>
          See all & post
        </button>
      </header>
      {ideas.map((idea) => (
        <IdeaRow key={idea.id} idea={idea} onVoted={replace} />
      ))}
    </Card>
  );
}

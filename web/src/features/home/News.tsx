import { ArrowUpRight, Play } from "lucide-react";
import { useId, useState } from "react";
import { LandscapeBackdrop } from "@/shared/art";
import { localStore } from "@/lib";
import type { NewsItem } from "@/service";
import { openLink, useApp } from "@/state";
import { Button, loadedOnUse, usePictureBackground } from "@/ui";
import { newsAge, TAG_CONTEXT, TAG_LABELS } from "./newsTexts";
import "./news.css";

const NewsReader = loadedOnUse(async () => (await import("./NewsReader")).NewsReader);

const READ_KEY = "orvel.newsRead";
const REMEMBERED_IDS = 60;
const SHOWN_ITEMS = 4;

function Picture({ item: { imageUrl, videoUrl, title } }: { item: NewsItem }) {
  const cover = usePictureBackground(imageUrl);
  // A background, since an image that fails to load would show the engine's broken-picture mark.
  if (imageUrl) return <span className="news-image" style={cover} />;
  if (videoUrl) return <video className="news-image" src={`${videoUrl}#t=0.1`} muted preload="metadata" />;
  return <LandscapeBackdrop seed={title.length} />;
}

function NewsTile({ item, unread, onOpen }: { item: NewsItem; unread: boolean; onOpen(): void }) {
  // Named from its parts in turn, so that a screen reader does not run the kind, the age and the title together.
  const id = useId();
  return (
    <button
      type="button"
      className="card tile news-tile"
      aria-labelledby={`${id}-tag ${id}-age ${id}-title`}
      onClick={onOpen}
    >
      <span className="news-picture">
        <Picture item={item} />
        {item.videoUrl && <Play className="news-play" size={34} fill="currentColor" />}
        {unread && <span className="news-unread" />}
      </span>
      <span className="news-meta">
        <b id={`${id}-tag`} {...TAG_CONTEXT}>
          {TAG_LABELS[item.tag] ?? "Update"}
        </b>
        <span id={`${id}-age`} className="ellipsis">
          {newsAge(item.publishedAt)}
        </span>
      </span>
      <strong id={`${id}-title`} data-no-i18n>
        {item.title}
      </strong>
    </button>
  );
}

export function News() {
  const bootstrap = useApp((state) => state.bootstrap);
  const [readIds, setReadIds] = useState(() => localStore.getTextList(READ_KEY));
  const [reading, setReading] = useState<NewsItem>();
  const items = bootstrap?.news?.slice(0, SHOWN_ITEMS) ?? [];
  const isUnread = ({ id }: NewsItem) => !readIds.includes(id);
  const unread = items.filter(isUnread).length;

  function open(item: NewsItem) {
    const ids = [...readIds.filter((id) => id !== item.id), item.id].slice(-REMEMBERED_IDS);
    localStore.setJson(READ_KEY, ids);
    setReadIds(ids);
    setReading(item);
  }

  return (
    <section>
      <header className="news-head">
        <h2>Latest News</h2>
        <span className="grow muted">{unread > 0 && `(${unread} unread)`}</span>
        {bootstrap?.websiteUrl && (
          <Button variant="subtle" size="sm" onClick={() => openLink("/news")}>
            All news
            <ArrowUpRight size={14} />
          </Button>
        )}
      </header>
      {items.length === 0 && <p className="card padded muted">No news yet.</p>}
      <div className="news-tiles">
        {items.map((item) => (
          <NewsTile key={item.id} item={item} unread={isUnread(item)} onOpen={() => open(item)} />
        ))}
      </div>
      {reading && <NewsReader item={reading} onClose={() => setReading(undefined)} />}
    </section>
  );
}

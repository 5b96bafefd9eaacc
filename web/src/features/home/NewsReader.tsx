import { ExternalLink } from "lucide-react";
import { usePicture } from "@/lib";
import { path, type NewsItem } from "@/service";
import { openLink, useApp } from "@/state";
import { Badge, Button, Modal, Picture } from "@/ui";
import { MiniMarkdown } from "./MiniMarkdown";
import { newsDate, readingMinutes, TAG_CONTEXT, TAG_LABELS } from "./newsTexts";

function Cover({ item: { imageUrl, videoUrl } }: { item: NewsItem }) {
  const poster = usePicture(imageUrl);
  if (videoUrl) return <video className="news-cover" src={videoUrl} poster={poster} controls autoPlay />;
  return <Picture className="news-cover" src={imageUrl} />;
}

export function NewsReader({ item, onClose }: { item: NewsItem; onClose(): void }) {
  const hasWebsite = useApp((state) => Boolean(state.bootstrap?.websiteUrl));
  return (
    <Modal label={item.title} width={680} className="news-reader" onClose={onClose}>
      <Cover item={item} />
      <article>
        <div className="inline muted">
          <Badge tone="accent" {...TAG_CONTEXT}>
            {TAG_LABELS[item.tag] ?? item.tag}
          </Badge>
          <span>{`${newsDate(item.publishedAt)} · ${readingMinutes(item.body)} min read`}</span>
        </div>
        <h2 data-no-i18n>{item.title}</h2>
        <MiniMarkdown text={item.body} />
        {item.slug && hasWebsite && (
          <Button icon={ExternalLink} onClick={() => openLink(path`/news/${item.slug}`)}>
            Open on the website
          </Button>
        )}
      </article>
    </Modal>
  );
}

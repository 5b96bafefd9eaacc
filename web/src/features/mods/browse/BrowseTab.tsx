import { CloudOff, SearchX } from "lucide-react";
import { useState } from "react";
import { orvel, type ModSearchPage, type ModSort } from "@/bridge";
import { useSearch } from "@/shared/content";
import { ignore } from "@/lib";
import { Button, Card, Chip, Empty, SearchInput, Select, Skeleton, type Choice } from "@/ui";
import type { ModLibrary } from "../useModLibrary";
import { HitCard } from "./HitCard";

const TYPING_DELAY_MS = 280;

const CATEGORIES: Choice<string>[] = [
  { value: "", label: "All" },
  { value: "optimization", label: "Performance" },
  { value: "utility", label: "Utility" },
  { value: "decoration", label: "Visual" },
  { value: "game-mechanics", label: "Gameplay" },
  { value: "library", label: "Libraries" },
];

const SORTS: Choice<ModSort>[] = [
  { value: "downloads", label: "Most downloaded" },
  { value: "relevance", label: "Best match" },
  { value: "updated", label: "Recently updated" },
  { value: "newest", label: "Newest" },
];

function useModSearch(version: string, query: string, category: string, sort: ModSort) {
  const order = query && sort === "downloads" ? "relevance" : sort;
  const fetchFrom = (offset: number) => orvel.mods.browse(version, query, category, order, offset);
  const search = useSearch(() => fetchFrom(0), { terms: [version, query, category, order], delayMs: TYPING_DELAY_MS });
  const [loadingMore, setLoadingMore] = useState(false);

  async function showMore({ hits, total }: ModSearchPage) {
    setLoadingMore(true);
    const next = await fetchFrom(hits.length).catch(ignore);
    const shown = new Set(hits.map((hit) => hit.project));
    if (next) search.setData({ total, hits: [...hits, ...next.hits.filter((hit) => !shown.has(hit.project))] });
    setLoadingMore(false);
  }

  return { page: search.data, error: search.error, loadingMore, showMore };
}

function Results({ library, search }: { library: ModLibrary; search: ReturnType<typeof useModSearch> }) {
  const { page, error } = search;
  if (error !== undefined) {
    return (
      <Card>
        <Empty icon={CloudOff} title="Couldn't reach Modrinth" text={error} />
      </Card>
    );
  }
  if (!page) {
    return (
      <div className="content-grid mods-hits">
        <Skeleton count={6} height={132} />
      </div>
    );
  }
  if (page.hits.length === 0) {
    const advice = `Try another word or category. Only mods made for ${library.profile.label} show up here.`;
    return (
      <Card>
        <Empty icon={SearchX} title="Nothing found" text={advice} />
      </Card>
    );
  }
  return (
    <>
      <div className="content-grid mods-hits">
        {page.hits.map((hit, index) => (
          <HitCard key={hit.project} hit={hit} index={index} library={library} />
        ))}
      </div>
      {page.hits.length < page.total && (
        <Button className="mods-more-hits" busy={search.loadingMore} onClick={() => search.showMore(page)}>
          Show more
        </Button>
      )}
      <p className="muted">
        Mods come from Modrinth. Each download is checked against the hash Modrinth publishes before it's saved.
      </p>
    </>
  );
}

export function BrowseTab({ library }: { library: ModLibrary }) {
  const version = library.profile.id;
  const [query, setQuery] = useState("");
  const [category, setCategory] = useState("");
  const [sort, setSort] = useState<ModSort>("downloads");
  const search = useModSearch(version, query, category, sort);
  return (
    <>
      <div className="content-toolbar">
        <SearchInput className="grow" placeholder={`Search mods for ${version}`} value={query} onChange={setQuery} />
        <Select label="Sort" options={SORTS} value={sort} onChange={setSort} />
      </div>
      <div className="inline">
        {CATEGORIES.map(({ value, label }) => (
          <Chip key={value} active={value === category} onClick={() => setCategory(value)}>
            {label}
          </Chip>
        ))}
      </div>
      <Results library={library} search={search} />
    </>
  );
}

import { Download, Palette } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { named } from "@/i18n";
import { ContentIcon, ContentList, ContentRow, useSearch } from "@/shared/content";
import { formatCount } from "@/service";
import { Button, Card, Empty, SearchInput } from "@/ui";
import type { ResourcePacks } from "./useResourcePacks";

const TYPING_DELAY_MS = 300;

export function PackSearch({ version, packs }: { version: string; packs: ResourcePacks }) {
  const [query, setQuery] = useState("");
  const search = useSearch(() => orvel.mods.browsePacks(version, query, 0), {
    terms: [version, query],
    delayMs: TYPING_DELAY_MS,
    failure: "Couldn't search Modrinth",
  });
  const hits = search.error === undefined ? search.data?.hits : [];

  return (
    <Card className="stack packs-search">
      <SearchInput autoFocus placeholder={`Search resource packs for ${version}`} value={query} onChange={setQuery} />
      <ContentList
        items={hits}
        keyOf={(hit) => hit.project}
        mountAll
        skeletonHeight={64}
        empty={<Empty text="No packs found." />}
      >
        {(hit, index) => (
          <ContentRow
            index={index}
            icon={<ContentIcon src={hit.icon} placeholder={Palette} />}
            name={hit.title}
            tags={
              <span className="muted ellipsis">
                <span>{`by ${named(hit.author)}`}</span> · {formatCount(hit.downloads)}
              </span>
            }
            hint={<span data-no-i18n>{hit.description}</span>}
          >
            <Button size="sm" icon={Download} busy={packs.isBusy(hit.project)} onClick={() => packs.install(hit)}>
              Install
            </Button>
          </ContentRow>
        )}
      </ContentList>
    </Card>
  );
}

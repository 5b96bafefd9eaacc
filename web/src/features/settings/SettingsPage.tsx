import { X } from "lucide-react";
import { useCallback, useRef, useState } from "react";
import { orvel, type Settings } from "@/bridge";
import { serviceApi } from "@/service";
import { useLoad, useSettings } from "@/state";
import { Card, Empty, IconButton, PageHead, SearchInput } from "@/ui";
import { JumpList } from "./JumpList";
import { useRequestedRow } from "./requestedRow";
import { useRowSearch } from "./search";
import { settingsSections } from "./sections";
import "./settings.css";

interface SectionListProps {
  settings: Settings;
  search: string;
  onClearSearch(): void;
}

function SectionList({ settings, search, onClearSearch }: SectionListProps) {
  const info = useLoad(orvel.app.info).data;
  const system = useLoad(orvel.app.versions).data;
  const referrals = useLoad(serviceApi.referrals);
  const cards = useRef<HTMLDivElement>(null);
  const anyMatch = useRowSearch(cards, search);
  useRequestedRow(cards, search, onClearSearch);
  const sections = settingsSections({ settings, info, system }, referrals);

  return (
    <div className="settings-layout">
      {!search && <JumpList sections={sections} cards={cards} />}
      <div className="grow">
        <div ref={cards} className="settings-cards">
          {sections.map(({ title, icon: Icon, rows }) => (
            <Card key={title} aria-label={title}>
              <h2>
                <Icon size={17} />
                {title}
              </h2>
              {rows}
            </Card>
          ))}
        </div>
        {!anyMatch && <Empty text={`Nothing matches “${search}”. Try another word.`} />}
      </div>
    </div>
  );
}

export function SettingsPage() {
  const settings = useSettings();
  // The native side changes some settings by itself.
  useLoad(orvel.settings.get);
  const [search, setSearch] = useState("");
  const clearSearch = useCallback(() => setSearch(""), []);
  if (!settings) return null;

  return (
    <>
      <PageHead
        title="Settings"
        description="Changes save instantly. Client options (HUD, zoom, performance) live in game under Right Shift."
      >
        <div className="settings-search">
          <SearchInput placeholder="Search settings" value={search} onChange={setSearch} />
          {search && <IconButton variant="subtle" size="sm" icon={X} label="Clear" onClick={() => setSearch("")} />}
        </div>
      </PageHead>
      <SectionList settings={settings} search={search} onClearSearch={clearSearch} />
    </>
  );
}

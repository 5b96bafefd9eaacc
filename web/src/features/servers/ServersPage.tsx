import { Plus, RefreshCw, ServerOff } from "lucide-react";
import { useState, type FormEvent } from "react";
import { useStableCallback } from "@/lib";
import { formatCount, type ListedServer } from "@/service";
import { useApp } from "@/state";
import { Button, Chip, classes, Empty, IconButton, PageHead, Select, TextInput, VirtualGrid, type Choice } from "@/ui";
import { ALL_REGIONS, arrangeServers, playersTotal, type Sort } from "./listing";
import { OfficialServer } from "./OfficialServer";
import { ServerCard } from "./ServerCard";
import { useOwnServers } from "./useOwnServers";
import { useStatuses } from "./useStatuses";
import "./servers.css";

const REGIONS = [ALL_REGIONS, "LATAM", "NA", "EU"];
/** Below the official server, the first screen shows two rows of cards at most. */
const FIRST_CARDS = 6;
const SORTS: Choice<Sort>[] = [
  { value: "players", label: "Most players" },
  { value: "ping", label: "Lowest ping" },
  { value: "name", label: "Name" },
];

const serverKey = (server: ListedServer) => server.id;

function Introduction({ players }: { players: number }) {
  const version = useApp((state) => state.version);
  return (
    <>
      {`Join straight from here with Orvel ${version}.`}{" "}
      {players > 0 && `${formatCount(players)} people are playing on this list right now.`}
    </>
  );
}

function AddServerForm({ onAdd }: { onAdd(address: string): boolean }) {
  const [address, setAddress] = useState("");
  function submit(event: FormEvent) {
    event.preventDefault();
    if (onAdd(address)) setAddress("");
  }
  return (
    <form className="inline servers-add" onSubmit={submit}>
      <TextInput placeholder="Add a server (IP or domain)" value={address} onChange={setAddress} />
      <IconButton type="submit" icon={Plus} label="Add" />
    </form>
  );
}

export function ServersPage() {
  const listed = useApp((state) => state.bootstrap?.servers) ?? [];
  const { custom, favorites, add, remove, toggleFavorite } = useOwnServers(listed);
  const servers = [...listed, ...custom];
  const { statuses, refresh, refreshing } = useStatuses(servers);
  const toggleFavoriteOf = useStableCallback(toggleFavorite);
  const removeServer = useStableCallback(remove);
  const [region, setRegion] = useState(ALL_REGIONS);
  const [sort, setSort] = useState<Sort>("players");

  const official = listed.find((server) => server.official);
  const others = servers.filter((server) => server !== official);
  const shown = arrangeServers(others, { region, sort, favorites, statuses });

  return (
    <>
      <PageHead title="Servers" description={<Introduction players={playersTotal(servers, statuses)} />}>
        <Button disabled={refreshing} onClick={refresh}>
          <RefreshCw size={15} className={classes(refreshing && "spin")} />
          Refresh
        </Button>
      </PageHead>
      {official && <OfficialServer server={official} status={statuses.get(official.address)} />}
      <div className="inline servers-toolbar">
        {REGIONS.map((name) => (
          <Chip key={name} active={name === region} onClick={() => setRegion(name)}>
            {name}
          </Chip>
        ))}
        <Select label="Sort servers" options={SORTS} value={sort} onChange={setSort} />
        <AddServerForm onAdd={add} />
      </div>
      {/* Only the rows near the view are mounted: however long the list, a frame lays out a screenful of cards. */}
      <VirtualGrid className="servers-grid" items={shown} keyOf={serverKey} firstItems={FIRST_CARDS}>
        {(server) => (
          <ServerCard
            server={server}
            status={statuses.get(server.address)}
            favorite={favorites.includes(server.address)}
            onToggleFavorite={toggleFavoriteOf}
            onRemove={custom.includes(server) ? removeServer : undefined}
          />
        )}
      </VirtualGrid>
      {shown.length === 0 && <Empty icon={ServerOff} title="Nothing matches" />}
    </>
  );
}

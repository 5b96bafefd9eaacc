import { ExternalLink } from "lucide-react";
import { path, type Clan, type ClanRole } from "@/service";
import { openLink } from "@/state";
import { Button } from "@/ui";
import { ClanControls } from "./ClanControls";
import { ClanTag, memberCount } from "./ClanTag";
import { LeaveClan } from "./LeaveClan";
import { canManage } from "./roles";

function summaryOf({ size, members, createdAt }: Clan): string {
  const online = members.filter(({ status }) => status && status !== "OFFLINE").length;
  const month = new Date(createdAt).toLocaleDateString("en-US", { month: "short", year: "numeric" });
  return `${memberCount(size)} · ${online} online · since ${month}`;
}

export function ClanOverview({ clan, role, colors }: { clan: Clan; role: ClanRole; colors: string[] }) {
  return (
    <>
      <header className="clan-head">
        <ClanTag tag={clan.tag} color={clan.color} size="lg" />
        <div className="grow">
          <h2 data-no-i18n>{clan.name}</h2>
          <p className="muted">{summaryOf(clan)}</p>
        </div>
        <Button size="sm" icon={ExternalLink} onClick={() => openLink(path`/clans/${clan.tag}`)}>
          Clan page
        </Button>
      </header>
      {canManage(role) && <ClanControls clan={clan} colors={colors} />}
      {!canManage(role) && clan.description && (
        <p className="clan-description selectable" data-no-i18n>
          {clan.description}
        </p>
      )}
      <LeaveClan clan={clan} isOwner={role === "OWNER"} />
    </>
  );
}

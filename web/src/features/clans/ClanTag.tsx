import type { ReactNode } from "react";
import { keptValueClass } from "@/lib";
import type { ClanBadge } from "@/service";
import { classes } from "@/ui";

export const MAX_DESCRIPTION_LENGTH = 200;

export const memberCount = (size: number) => (size === 1 ? `${size} member` : `${size} members`);

export function ClanTag({ tag, color, size = "md" }: { tag: string; color: string; size?: "sm" | "md" | "lg" }) {
  return (
    <span className={classes("clan-tag", size, keptValueClass("--clan", color))} data-no-i18n>
      {tag}
    </span>
  );
}

/** A clan in a list; the children are its actions. */
export function ClanRow({ clan, detail, children }: { clan: ClanBadge; detail: string; children?: ReactNode }) {
  return (
    <div className="player-row">
      <ClanTag tag={clan.tag} color={clan.color} size="sm" />
      <div className="grow">
        <div className="player-row-name">
          <span className="ellipsis" data-no-i18n>
            {clan.name}
          </span>
        </div>
        <div className="player-row-detail">{detail}</div>
      </div>
      <div className="player-row-actions">{children}</div>
    </div>
  );
}

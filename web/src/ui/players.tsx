/** Lists of players: friends, requests, party and clan members. */
import type { ReactNode } from "react";
import type { Player, Presence } from "@/service";
import { classes } from "./classes";
import { PlayerHead } from "./PlayerHead";

function dotClasses({ status, mode }: Presence): string {
  return classes("presence-dot", status?.toLowerCase(), status !== "OFFLINE" && mode?.toLowerCase());
}

/** A head with a dot for the player's status, when that is known. */
export function FriendHead({ player, size = 32 }: { player: Player & Presence; size?: number }) {
  return (
    <span className="friend-head">
      <PlayerHead uuid={player.uuid} name={player.username} size={size} />
      {player.status && <span className={dotClasses(player)} />}
    </span>
  );
}

/** Nothing while it has no rows. */
export function PlayerGroup({ title, children }: { title: string; children: ReactNode[] }) {
  if (children.flat().length === 0) return null;
  return (
    <section className="player-group">
      <h4 className="list-heading">{title}</h4>
      {children}
    </section>
  );
}

interface PlayerRowProps {
  player: Player & Presence;
  headSize?: number;
  /** Small signs after the name. */
  marks?: ReactNode;
  /** The line under the name. */
  detail?: ReactNode;
  /** A tooltip. */
  title?: string;
  dimmed?: boolean;
  selected?: boolean;
  /** Makes the whole row a button. */
  onSelect?(): void;
  /** The row's actions. */
  children?: ReactNode;
}

export function PlayerRow(props: PlayerRowProps) {
  const { player, headSize, marks, detail, title, dimmed, selected, onSelect, children } = props;
  const Name = onSelect ? "button" : "span";
  return (
    <div className={classes("player-row", dimmed && "dimmed", selected && "selected")} title={title} onClick={onSelect}>
      <FriendHead player={player} size={headSize} />
      <div className="player-row-text grow">
        <div className="player-row-name">
          <Name className="ellipsis" aria-current={selected || undefined} data-no-i18n>
            {player.username}
          </Name>
          {marks}
        </div>
        {detail && <div className="player-row-detail ellipsis">{detail}</div>}
      </div>
      <div className="player-row-actions">{children}</div>
    </div>
  );
}

/** What a list says in place of rows. */
export function ListHint({ children }: { children: string }) {
  return <p className="list-hint">{children}</p>;
}

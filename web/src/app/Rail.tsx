import { Gamepad2, House, Server, Settings, Shirt, Users, type LucideIcon } from "lucide-react";
import { DiscordButton } from "@/features/connections";
import { openRailItem, RAIL_ITEMS, railItemOf, useApp, type RailItem, type Route } from "@/state";
import { classes, CountBadge, Emblem } from "@/ui";
import "./rail.css";

const ICONS: Partial<Record<Route, LucideIcon>> = {
  home: House,
  versions: Gamepad2,
  friends: Users,
  servers: Server,
  locker: Shirt,
  settings: Settings,
};

function RailButton({ item, position }: { item: RailItem; position: number }) {
  const active = useApp((state) => railItemOf(state.route) === item);
  const waiting = useApp((state) => (item.id === "friends" ? state.friendsBadge + state.serverInviteBadge : 0));
  const Icon = ICONS[item.id];
  return (
    <button
      type="button"
      className={classes("nav", active && "active")}
      aria-label={item.label}
      aria-current={active ? "page" : undefined}
      data-tour={item.id}
      onClick={() => openRailItem(item)}
    >
      {Icon && <Icon size={22} />}
      <CountBadge count={waiting} />
      <span className="nav-tip" aria-hidden>
        {item.label}
        <kbd data-no-i18n>{`Ctrl ${position}`}</kbd>
      </span>
    </button>
  );
}

export function Rail() {
  return (
    <nav className="rail" aria-label="Pages">
      <Emblem className="rail-emblem" size={38} />
      {RAIL_ITEMS.map((item, index) => (
        <RailButton key={item.id} item={item} position={index + 1} />
      ))}
      <div className="grow" />
      <DiscordButton />
    </nav>
  );
}

import { Check } from "lucide-react";
import { emoteInfo, SkinStage, useSkinUrl } from "@/shared/stage";
import { equippedCosmetics, type Cosmetic } from "@/service";
import { openLink, useApp } from "@/state";
import { Badge, Button, Modal, Notice } from "@/ui";
import { AnimatedBadge, PlusPill, RarityAndCategory } from "./labels";
import { Purchase } from "./Purchase";
import { emoteOf, isEmote, isWornBehind, tryOn } from "./vocabulary";
import "./item.css";

function ItemStage({ item }: { item: Cosmetic }) {
  const worn = equippedCosmetics(useApp((state) => state.locker));
  return (
    <div className={`item-stage r-${item.rarity}`}>
      <SkinStage
        className="stage-fill"
        skin={useSkinUrl()}
        cosmetics={tryOn(worn, item)}
        emote={emoteOf(item)}
        spin={isEmote(item) ? 0 : 18}
        yaw={isWornBehind(item) ? 200 : 25}
        zoom={0.66}
        zoomable
      />
      <p className="item-hint muted">Drag to rotate · shown with what you already have on</p>
    </div>
  );
}

function EmoteBadge({ item }: { item: Cosmetic }) {
  const emote = isEmote(item) && emoteInfo(item.id);
  if (!emote) return null;
  return <Badge>{emote.loop ? "Dance · loops until you move" : `Plays once · ${emote.duration.toFixed(1)} s`}</Badge>;
}

function ItemStatus({ item }: { item: Cosmetic }) {
  if (item.owned) {
    return (
      <Notice tone="ok" icon={Check}>
        {isEmote(item)
          ? "You own this. Use it from your emote wheel: press B in game."
          : "You own this. Equip it from the Locker or with Right Shift in game."}
      </Notice>
    );
  }
  if (item.plusOnly) {
    return (
      <div className="item-plus stack">
        <PlusPill />
        <p>Included with Orvel+. It lands in your locker the moment you join and stays while you're a member.</p>
        <Button variant="primary" onClick={() => openLink("/plus")}>
          Get Orvel+
        </Button>
      </div>
    );
  }
  return !item.purchasable && <Notice>This cosmetic isn't for sale. It comes from codes and events.</Notice>;
}

export function ItemDialog({ item, onClose }: { item: Cosmetic; onClose(): void }) {
  return (
    <Modal label={item.name} className="item-dialog" width={880} onClose={onClose}>
      <ItemStage item={item} />
      <div className="item-info stack">
        <div className="item-tags inline">
          <RarityAndCategory item={item} />
          <AnimatedBadge item={item} />
          <EmoteBadge item={item} />
        </div>
        <h2 data-no-i18n>{item.name}</h2>
        <p className="grow">{item.description}</p>
        <ItemStatus item={item} />
        {item.purchasable && <Purchase item={item} onDone={onClose} />}
      </div>
    </Modal>
  );
}

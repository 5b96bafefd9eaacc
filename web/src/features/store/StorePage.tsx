import { Plus } from "lucide-react";
import { useRef, useState } from "react";
import { useStore } from "zustand";
import { CoinCounter, openCheckout } from "@/features/coins";
import { localStore, usePageEvent } from "@/lib";
import type { Cosmetic } from "@/service";
import { useApp } from "@/state";
import { Button, Empty, PageHead, staggerClass, VirtualGrid } from "@/ui";
import { browse, featuredItems, type StoreQuery } from "./browse";
import { Bundles } from "./Bundles";
import { CollectionCard } from "./CollectionCard";
import { CosmeticCard } from "./CosmeticCard";
import { FeaturedBanner } from "./FeaturedBanner";
import { ItemDialog } from "./ItemDialog";
import { RecentlyViewed } from "./RecentlyViewed";
import { RedeemCard } from "./RedeemCard";
import { noteViewed, wishlistStore } from "./remembered";
import { StoreToolbar } from "./StoreToolbar";
import { useRequestedCosmetic } from "./useRequestedCosmetic";
import "./showcase.css";
import "./store.css";

const HIDE_OWNED_KEY = "orvel.hideOwned";
const STAGGER_MS = 25;
const STAGGERED_CARDS = 16;
/** Lets the page take its new shape before scrolling. */
const SCROLL_DELAY_MS = 30;

function useQuery() {
  const [query, setQuery] = useState<StoreQuery>(() => ({
    category: null,
    collection: null,
    search: "",
    hideOwned: localStore.getFlag(HIDE_OWNED_KEY),
    sort: "featured",
  }));
  function change(part: Partial<StoreQuery>) {
    if (part.hideOwned !== undefined) localStore.setFlag(HIDE_OWNED_KEY, part.hideOwned);
    setQuery({ ...query, ...part });
  }
  return [query, change] as const;
}

function useOpenItem(catalog: Cosmetic[]) {
  const [opened, setOpened] = useState<Cosmetic>();
  const close = () => setOpened(undefined);
  function open(item: Cosmetic | undefined) {
    if (item) noteViewed(item.id);
    setOpened(item);
  }
  useRequestedCosmetic(catalog, open);
  usePageEvent("orvel:open-item", () => open(featuredItems(catalog)[0] ?? catalog[0]));
  usePageEvent("orvel:close-modals", close);
  return { openItem: catalog.find(({ id }) => id === opened?.id) ?? opened, open, close };
}

export function StorePage() {
  const catalog = useApp((state) => state.catalog);
  const wishlist = useStore(wishlistStore, (state) => state.ids);
  const [query, changeQuery] = useQuery();
  const { openItem, open, close } = useOpenItem(catalog);
  const toolbar = useRef<HTMLDivElement>(null);
  const items = browse(catalog, query, wishlist);
  const strolling = !query.search && !query.category;

  function showCollection(collection: string) {
    changeQuery({ collection });
    setTimeout(() => toolbar.current?.scrollIntoView({ behavior: "smooth", block: "start" }), SCROLL_DELAY_MS);
  }

  return (
    <>
      <PageHead
        title="Store"
        description="Everything looks the same in game as it does here. What you buy is yours on every Orvel version."
      >
        <span className="bar-pill store-coins">
          <CoinCounter />
        </span>
        <Button variant="primary" icon={Plus} onClick={openCheckout}>
          Buy coins
        </Button>
      </PageHead>
      <FeaturedBanner items={featuredItems(catalog)} onOpen={open} />
      {strolling && !query.collection && <CollectionCard catalog={catalog} onBrowse={showCollection} />}
      {strolling && <Bundles />}
      {strolling && <RecentlyViewed catalog={catalog} onOpen={open} />}
      <StoreToolbar ref={toolbar} catalog={catalog} wishlist={wishlist} query={query} onChange={changeQuery} />
      <VirtualGrid
        className="cos-grid store-grid"
        items={items}
        keyOf={(item) => item.id}
        after={
          items.length === 0 && <Empty text={query.search ? `Nothing matches “${query.search}”.` : "Nothing matches"} />
        }
      >
        {(item, index) => (
          <CosmeticCard
            c={item}
            className={staggerClass(Math.min(index, STAGGERED_CARDS), STAGGER_MS)}
            onClick={() => open(item)}
          />
        )}
      </VirtualGrid>
      <RedeemCard />
      {openItem && <ItemDialog key={openItem.id} item={openItem} onClose={close} />}
    </>
  );
}

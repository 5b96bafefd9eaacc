import { Heart, Link } from "lucide-react";
import { useStore } from "zustand";
import { copyText, ignore } from "@/lib";
import type { Cosmetic } from "@/service";
import { toast, useApp } from "@/state";
import { classes, IconButton } from "@/ui";
import { wishlistStore } from "./remembered";

export function WishButton({ item }: { item: Cosmetic }) {
  const { ids, toggle } = useStore(wishlistStore);
  const wished = ids.includes(item.id);
  return (
    <IconButton
      icon={Heart}
      className={classes("wish", wished && "on")}
      aria-pressed={wished}
      label={wished ? "Remove from wishlist" : "Save to your wishlist"}
      onClick={() => toast(toggle(item.id) ? "Added to your wishlist" : "Removed from your wishlist", item.name)}
    />
  );
}

export function LinkButton({ item }: { item: Cosmetic }) {
  const website = useApp((state) => state.bootstrap?.websiteUrl);
  if (!website) return null;
  const copy = () =>
    copyText(`${website}/store/${item.id}`).then(
      () => toast("Link copied", `Send it to a friend: ${item.name}`),
      ignore,
    );
  return <IconButton icon={Link} label="Copy a link to this cosmetic" onClick={copy} />;
}

import { Crown } from "lucide-react";
import { useSeason } from "@/shared/art";
import { go, useApp } from "@/state";
import { Button, Card } from "@/ui";

export function PremiumPromotion() {
  const premium = useApp((state) => state.user?.premium);
  const season = useSeason();
  if (premium) return null;
  return (
    <Card padded className="lp-promotion">
      <Crown size={110} strokeWidth={1.25} aria-hidden className="lp-promotion-mark" />
      <h3>{season === "halloween" ? "Halloween cosmetics with Orvel+" : "Exclusive cosmetics with Orvel+"}</h3>
      <Button size="sm" onClick={() => go("store")}>
        Learn more
      </Button>
    </Card>
  );
}

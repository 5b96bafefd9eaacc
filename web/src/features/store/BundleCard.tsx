import { Check } from "lucide-react";
import { openCheckout, useCoins } from "@/features/coins";
import { serviceApi, type Bundle } from "@/service";
import { toast, useAction } from "@/state";
import { Badge, Button, classes, Picture, staggerClass } from "@/ui";
import { Price } from "./labels";
import { refreshBelongings } from "./refreshBelongings";

const STAGGER_MS = 40;

function BundleItem({ name, rarity, preview, owned }: Bundle["items"][number]) {
  return (
    <span
      className={classes("bundle-item", `r-${rarity}`, owned && "have")}
      title={owned ? `${name} (you have it)` : name}
    >
      <Picture src={preview} loading="lazy" />
      {owned && <Check size={14} strokeWidth={3} />}
    </span>
  );
}

interface BundleCardProps {
  bundle: Bundle;
  position: number;
  /** Whether the next press buys. */
  armed: boolean;
  onArm(armed: boolean): void;
  onBought(): Promise<void>;
}

export function BundleCard({ bundle, position, armed, onArm, onBought }: BundleCardProps) {
  const short = bundle.yourPrice > useCoins();
  const { run, busy } = useAction();

  async function buy() {
    const { added } = await serviceApi.buyBundle(bundle.id);
    const body = added === 1 ? `${added} cosmetic added to your Locker.` : `${added} cosmetics added to your Locker.`;
    toast(`${bundle.name} is yours`, body);
    onArm(false);
    await Promise.all([refreshBelongings(), onBought()]);
  }

  function nextStep(): [label: string, act: () => void] {
    if (short) return ["Get coins", openCheckout];
    if (armed) return ["Confirm", () => run("Couldn't buy it", buy)];
    return [bundle.missing < bundle.items.length ? `Buy the other ${bundle.missing}` : "Buy", () => onArm(true)];
  }
  const [label, act] = nextStep();

  return (
    <article
      className={classes("card bundle", bundle.ownedAll && "owned", staggerClass(position, STAGGER_MS))}
      onMouseLeave={() => armed && onArm(false)}
    >
      <div className="bundle-items">
        {bundle.items.map((item) => (
          <BundleItem key={item.id} {...item} />
        ))}
      </div>
      <div className="inline">
        <h3 className="grow" data-no-i18n>
          {bundle.name}
        </h3>
        <Badge tone="ok">{`-${bundle.discountPct}%`}</Badge>
      </div>
      <p className="grow">{bundle.description}</p>
      <footer>
        {bundle.ownedAll ? (
          <Badge tone="ok">Owned</Badge>
        ) : (
          <>
            <Price coins={bundle.yourPrice} usual={bundle.fullPrice} />
            <Button
              size="sm"
              variant={armed ? "primary" : "ghost"}
              className={classes(armed && "pulse")}
              busy={busy}
              onClick={act}
            >
              {label}
            </Button>
          </>
        )}
      </footer>
    </article>
  );
}

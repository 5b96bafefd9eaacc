import { Package } from "lucide-react";
import { useEffect, useState } from "react";
import { serviceApi } from "@/service";
import { useApp, useLoad } from "@/state";
import { BundleCard } from "./BundleCard";

export function Bundles() {
  const { data, reload } = useLoad(serviceApi.bundles, { enabled: false });
  const [armedId, setArmedId] = useState<string>();

  // Prices depend on what the player owns, which also changes by single purchases, codes and gifts.
  const ownedCount = useApp((state) => state.locker?.owned.length);
  useEffect(() => void reload(), [ownedCount, reload]);

  if (!data?.bundles.length) return null;
  return (
    <section className="store-section">
      <header>
        <Package size={17} />
        <h2>Bundles</h2>
        <span className="muted">Already own something in a bundle? You only pay for the rest.</span>
      </header>
      <div className="bundles">
        {data.bundles.map((bundle, position) => (
          <BundleCard
            key={bundle.id}
            bundle={bundle}
            position={position}
            armed={bundle.id === armedId}
            onArm={(armed) => setArmedId(armed ? bundle.id : undefined)}
            onBought={reload}
          />
        ))}
      </div>
    </section>
  );
}

import { CreditCard, FlaskConical, Lock, Wallet, type LucideIcon } from "lucide-react";
import { useState } from "react";
import { formatPrice, serviceApi } from "@/service";
import { useApp, useLoad } from "@/state";
import { Button, classes, Notice, Skeleton } from "@/ui";
import { CoinActivity } from "./CoinActivity";
import { PackageCard } from "./PackageCard";

interface Provider {
  label: string;
  hint?: string;
  processor: string;
  icon: LucideIcon;
}

const PROVIDERS: Record<string, Provider> = {
  stripe: { label: "Card", hint: "Debit or credit · Stripe", processor: "Stripe", icon: CreditCard },
  paypal: { label: "PayPal", hint: "With your PayPal account", processor: "PayPal", icon: Wallet },
  fake: { label: "Test", hint: "Development mode, no real money", processor: "test mode", icon: FlaskConical },
};

const providerOf = (id: string): Provider => PROVIDERS[id] ?? { label: id, processor: "Stripe", icon: CreditCard };

function ProviderButton({ id, selected, onSelect }: { id: string; selected: boolean; onSelect(): void }) {
  const { label, hint, icon: Icon } = providerOf(id);
  return (
    <button
      type="button"
      role="radio"
      aria-checked={selected}
      className={classes("coins-provider option-card", selected && "selected")}
      onClick={onSelect}
    >
      <Icon size={20} />
      <b>{label}</b>
      <span className="muted">{hint}</span>
    </button>
  );
}

interface PackageViewProps {
  hidden: boolean;
  busy: boolean;
  onPay(packageId: string, provider: string): void;
}

/** What to buy and how to pay. It keeps its choices while `hidden`. */
export function PackageView({ hidden, busy, onPay }: PackageViewProps) {
  const { data, loading, error } = useLoad(serviceApi.packages);
  const providers = useApp((state) => state.bootstrap?.paymentProviders) ?? [];
  const [chosenPackage, choosePackage] = useState<string>();
  const [chosenProvider, chooseProvider] = useState<string>();

  const packages = data?.packages ?? [];
  const selected =
    packages.find(({ id }) => id === chosenPackage) ?? packages.find(({ highlight }) => highlight) ?? packages[0];
  const provider = providers.find((id) => id === chosenProvider) ?? providers[0] ?? "stripe";

  if (hidden) return null;
  return (
    <div className="stack">
      {error && <Notice tone="bad">{error}</Notice>}
      <div className="coins-packages" role="radiogroup">
        {loading && <Skeleton height={190} count={4} />}
        {packages.map((offer, position) => (
          <PackageCard
            key={offer.id}
            offer={offer}
            position={position}
            selected={offer === selected}
            onSelect={() => choosePackage(offer.id)}
          />
        ))}
      </div>
      <div className="coins-providers" role="radiogroup" aria-label="Payment">
        {providers.map((id) => (
          <ProviderButton key={id} id={id} selected={id === provider} onSelect={() => chooseProvider(id)} />
        ))}
        {providers.length === 0 && <p className="muted">No payment methods are configured on the server.</p>}
      </div>
      <Button
        variant="primary"
        size="lg"
        busy={busy}
        disabled={!selected || providers.length === 0}
        onClick={() => selected && onPay(selected.id, provider)}
      >
        {selected ? `Pay ${formatPrice(selected.priceCents, selected.currency)}` : "Pay"}
      </Button>
      <p className="coins-assurance inline muted">
        <Lock size={12} />
        {`Secure payment processed by ${providerOf(provider).processor}. Orvel never sees your card details.`}
      </p>
      <CoinActivity />
    </div>
  );
}

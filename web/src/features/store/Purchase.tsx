import { Gift } from "lucide-react";
import { useState, type FormEvent } from "react";
import { openCheckout, useCoins } from "@/features/coins";
import { formatCount, serviceApi, type Cosmetic } from "@/service";
import { toast, useAttempt } from "@/state";
import { Button, Notice, TextInput } from "@/ui";
import { LinkButton, WishButton } from "./itemButtons";
import { PlayerPrice, Price } from "./labels";
import { refreshBelongings } from "./refreshBelongings";
import { priceForPlayer } from "./vocabulary";

const SHORTEST_NAME = 3;

interface PurchaseProps {
  item: Cosmetic;
  /** Called once the item is bought or given. */
  onDone(): void;
}

type StepProps = PurchaseProps & { onBack(): void };

function Offer({ item, onBuy, onGift }: { item: Cosmetic; onBuy(): void; onGift(): void }) {
  const coins = useCoins();
  const shortfall = priceForPlayer(item) - coins;
  return (
    <>
      <div className="item-price">
        <PlayerPrice item={item} />
        <span className="muted">
          You have <b className="sensitive">{formatCount(coins)}</b>
        </span>
      </div>
      <div className="item-actions inline">
        {!item.owned && (
          <Button variant="primary" onClick={shortfall > 0 ? openCheckout : onBuy}>
            {shortfall > 0 ? `${formatCount(shortfall)} short · Top up` : "Buy"}
          </Button>
        )}
        <Button icon={Gift} disabled={shortfall > 0} onClick={onGift}>
          Gift
        </Button>
        <WishButton item={item} />
        <LinkButton item={item} />
      </div>
    </>
  );
}

function Failure({ message }: { message: string | undefined }) {
  return message && <Notice tone="bad">{message}</Notice>;
}

function ConfirmStep({ item, onDone, onBack }: StepProps) {
  const { attempt, busy, error } = useAttempt();
  const price = priceForPlayer(item);
  const left = useCoins() - price;

  async function buy() {
    await serviceApi.buy(item.id);
    toast(`${item.name} is yours!`, "It's in your locker. Equip it there or in game.");
    void refreshBelongings();
    onDone();
  }

  return (
    <>
      <p className="item-question">
        Buy <b data-no-i18n>{item.name}</b> for <Price coins={price} />
        <span>{`? You'll have ${formatCount(left)} left.`}</span>
      </p>
      <div className="item-actions inline">
        <Button variant="primary" busy={busy} onClick={() => attempt(buy)}>
          Confirm
        </Button>
        <Button onClick={onBack}>Back</Button>
      </div>
      <Failure message={error} />
    </>
  );
}

function GiftStep({ item, onDone, onBack }: StepProps) {
  const { attempt, busy, error } = useAttempt();
  const [name, setName] = useState("");
  const recipient = name.trim();

  function send(event: FormEvent) {
    event.preventDefault();
    void attempt(async () => {
      const { to } = await serviceApi.gift(item.id, recipient);
      toast("Gift sent", `${to} now has ${item.name}.`);
      void refreshBelongings();
      onDone();
    });
  }

  return (
    <form className="stack" onSubmit={send}>
      <p className="item-question">Who's it for? They need to have signed in to Orvel at least once.</p>
      <TextInput autoFocus placeholder="Player name" value={name} onChange={setName} />
      <div className="item-actions inline">
        <Button type="submit" variant="primary" busy={busy} disabled={recipient.length < SHORTEST_NAME}>
          Gift for <Price coins={item.price} />
        </Button>
        <Button onClick={onBack}>Back</Button>
      </div>
      <Failure message={error} />
    </form>
  );
}

/** The price of an item, and the steps that buy it or give it away. */
export function Purchase(props: PurchaseProps) {
  const [mode, setMode] = useState<"view" | "confirm" | "gift">("view");
  const back = () => setMode("view");
  if (mode === "confirm") return <ConfirmStep {...props} onBack={back} />;
  if (mode === "gift") return <GiftStep {...props} onBack={back} />;
  return <Offer item={props.item} onBuy={() => setMode("confirm")} onGift={() => setMode("gift")} />;
}

import { ExternalLink } from "lucide-react";
import { openLink, useApp } from "@/state";
import { Button, Modal, Spinner } from "@/ui";
import { PackageView } from "./PackageView";
import { usePayment } from "./usePayment";
import { closeCheckout } from "./wallet";
import "./coins.css";

function WaitingView({ url, onBack }: { url: string; onBack(): void }) {
  return (
    <div className="empty-big coins-waiting">
      <Spinner />
      <h3>Finish paying in your browser</h3>
      <p>We opened checkout in a new tab. Once you're done, your coins show up here on their own.</p>
      <div className="inline">
        <Button icon={ExternalLink} onClick={() => openLink(url)}>
          Open again
        </Button>
        <Button variant="subtle" onClick={onBack}>
          Pick another package
        </Button>
      </div>
    </div>
  );
}

function CheckoutDialog() {
  const { pay, busy, pending, stopWaiting } = usePayment();
  return (
    <Modal
      title="Buy coins"
      description="Spend coins in the store or on gifts. They never expire."
      width={720}
      onClose={closeCheckout}
    >
      {pending && <WaitingView url={pending.url} onBack={stopWaiting} />}
      <PackageView hidden={pending !== undefined} busy={busy} onPay={pay} />
    </Modal>
  );
}

export function CoinsCheckout() {
  return useApp((state) => state.coinsModal) && <CheckoutDialog />;
}

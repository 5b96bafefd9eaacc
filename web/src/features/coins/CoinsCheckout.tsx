import { Copy, ExternalLink } from "lucide-react";
import { ignore } from "@/lib";
import { copyWithToast, useApp } from "@/state";
import { Button, Modal, Spinner, TextInput } from "@/ui";
import { PackageView } from "./PackageView";
import { usePayment } from "./usePayment";
import { closeCheckout } from "./wallet";
import "./coins.css";

interface WaitingProps {
  url: string;
  onOpen(url: string): void;
  onBack(): void;
}

function BackButton({ onBack }: Pick<WaitingProps, "onBack">) {
  return (
    <Button variant="subtle" onClick={onBack}>
      Pick another package
    </Button>
  );
}

function WaitingView({ url, onOpen, onBack }: WaitingProps) {
  return (
    <div className="empty-big coins-waiting">
      <Spinner />
      <h3>Finish paying in your browser</h3>
      <p>We opened checkout in a new tab. Once you're done, your coins show up here on their own.</p>
      <div className="inline">
        <Button icon={ExternalLink} onClick={() => onOpen(url)}>
          Open again
        </Button>
        <BackButton onBack={onBack} />
      </div>
    </div>
  );
}

/** The payment is still watched, so paying through the copied link still adds the coins here. */
function UnopenedView({ url, failure, onOpen, onBack }: WaitingProps & { failure: string }) {
  return (
    <div className="empty-big coins-waiting">
      <h3>Couldn't open your browser</h3>
      <p className="muted">{failure}</p>
      <p>Copy the link into your browser to pay. Once you're done, your coins show up here on their own.</p>
      <TextInput
        className="coins-link"
        readOnly
        value={url}
        onChange={ignore}
        onFocus={(event) => event.target.select()}
        data-no-i18n
      />
      <div className="inline">
        <Button variant="primary" icon={Copy} onClick={() => void copyWithToast(url, "Link copied")}>
          Copy link
        </Button>
        <Button icon={ExternalLink} onClick={() => onOpen(url)}>
          Try again
        </Button>
        <BackButton onBack={onBack} />
      </div>
    </div>
  );
}

function PendingView({ failure, ...props }: WaitingProps & { failure: string | undefined }) {
  return failure === undefined ? <WaitingView {...props} /> : <UnopenedView failure={failure} {...props} />;
}

function CheckoutDialog() {
  const { pay, busy, pending, openFailure, openAgain, stopWaiting } = usePayment();
  return (
    <Modal
      title="Buy coins"
      description="Spend coins in the store or on gifts. They never expire."
      width={720}
      onClose={closeCheckout}
    >
      {pending && <PendingView url={pending.url} failure={openFailure} onOpen={openAgain} onBack={stopWaiting} />}
      <PackageView hidden={pending !== undefined} busy={busy} onPay={pay} />
    </Modal>
  );
}

export function CoinsCheckout() {
  return useApp((state) => state.coinsModal) && <CheckoutDialog />;
}

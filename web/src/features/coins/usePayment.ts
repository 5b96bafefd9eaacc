import { useEffect, useEffectEvent, useState } from "react";
import { errorMessage, ignore, SECOND } from "@/lib";
import { formatCount, serviceApi, type Checkout, type Payment } from "@/service";
import { appStore, toast, tryOpenLink, useAction } from "@/state";
import { closeCheckout } from "./wallet";

const POLL_MS = 3 * SECOND;

/** Asks for the payment's status until it has completed or failed. Answers the function that stops asking. */
function watchPayment(id: string, onSettled: (payment: Payment) => void) {
  let stopped = false;
  let timer = setTimeout(poll, POLL_MS);

  async function poll() {
    const payment = await serviceApi.payment(id).catch(ignore);
    if (stopped) return;
    if (payment?.status === "COMPLETED" || payment?.status === "FAILED") onSettled(payment);
    else timer = setTimeout(poll, POLL_MS);
  }

  return () => {
    stopped = true;
    clearTimeout(timer);
  };
}

/** Opens checkout pages in the browser, and keeps why the last one could not be opened. */
function useCheckoutPage() {
  const [openFailure, setOpenFailure] = useState<string>();
  const open = (url: string) => {
    setOpenFailure(undefined);
    tryOpenLink(url).catch((error: unknown) => setOpenFailure(errorMessage(error)));
  };
  return { open, openFailure };
}

/** Starts a payment in the browser and reports how it ends. Only the latest one is watched. */
export function usePayment() {
  const { run, busy } = useAction();
  const [checkout, setCheckout] = useState<Checkout>();
  const [waiting, setWaiting] = useState(false);
  const page = useCheckoutPage();

  const report = useEffectEvent(({ status, coins }: Payment) => {
    setWaiting(false);
    if (status === "FAILED") return toast("Payment cancelled", "You weren't charged.", "error");
    appStore.getState().refreshUser().catch(ignore);
    toast("Coins added!", `${formatCount(coins)} coins were added to your account.`);
    closeCheckout();
  });
  useEffect(() => checkout && watchPayment(checkout.paymentId, (payment) => report(payment)), [checkout]);

  const pay = (packageId: string, provider: string) =>
    run("Couldn't start the payment", async () => {
      const started = await serviceApi.checkout(packageId, provider);
      setCheckout(started);
      setWaiting(true);
      page.open(started.url);
    });

  // The payment stays watched after `stopWaiting`, so that one finished late still reports.
  return {
    pay,
    busy,
    pending: waiting ? checkout : undefined,
    openFailure: page.openFailure,
    openAgain: page.open,
    stopWaiting: () => setWaiting(false),
  };
}

import { Ticket } from "lucide-react";
import { useState, type FormEvent } from "react";
import { formatCount, serviceApi, type CodeReward } from "@/service";
import { toast, useAction } from "@/state";
import { Button, Card, Row, TextInput } from "@/ui";
import { refreshBelongings } from "./refreshBelongings";

function describeReward({ coins, cosmetic }: CodeReward): string {
  if (!coins) return cosmetic ? "A new cosmetic is in your locker" : "";
  const gain = `+${formatCount(coins)} coins`;
  return cosmetic ? `${gain} and a new cosmetic in your locker` : gain;
}

export function RedeemCard() {
  const [code, setCode] = useState("");
  const { run, busy } = useAction();

  function redeem(event: FormEvent) {
    event.preventDefault();
    void run("Couldn't redeem that code", async () => {
      toast("Code redeemed", describeReward(await serviceApi.redeem(code)));
      setCode("");
      await refreshBelongings();
    });
  }

  return (
    <Card className="store-redeem">
      <Row lead={<Ticket size={24} />} title="Got a code?" hint="We hand them out at events and on Discord.">
        <form className="inline" onSubmit={redeem}>
          <TextInput placeholder="ULMAR-XXXX" value={code} onChange={(typed) => setCode(typed.toUpperCase())} />
          <Button type="submit" busy={busy} disabled={!code}>
            Redeem
          </Button>
        </form>
      </Row>
    </Card>
  );
}

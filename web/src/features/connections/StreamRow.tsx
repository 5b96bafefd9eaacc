import { Radio, Unlink } from "lucide-react";
import { serviceApi, type StreamConnection, type StreamProvider } from "@/service";
import { openLink, toast, useAction } from "@/state";
import { Button, Row, Spinner } from "@/ui";
import { PROVIDER_NAMES } from "./providers";
import { useUnlink, VisibleSwitch, type RowProps } from "./rowParts";

function LinkedStream({ stream, onChanged }: { stream: StreamConnection; onChanged(): unknown }) {
  const { unlink, busy } = useUnlink(onChanged);
  const { provider, displayName, url, visible, live, liveTitle } = stream;
  const hint = live ? (
    <span className="cx-live">
      <Radio size={12} /> {liveTitle ? `Live now · ${liveTitle}` : "Live now"}
    </span>
  ) : (
    <span data-no-i18n>{url.replace(/^https:\/\//, "")}</span>
  );
  return (
    <Row
      lead={
        <span className={`cx-lead ${provider}`} data-no-i18n>
          {PROVIDER_NAMES[provider][0]}
        </span>
      }
      title={<span data-no-i18n>{displayName}</span>}
      hint={hint}
    >
      <VisibleSwitch kind={provider} visible={visible} onChanged={onChanged} />
      <Button
        size="sm"
        icon={Unlink}
        busy={busy}
        onClick={() => void unlink(() => serviceApi.unlinkConnection(provider))}
      >
        Unlink
      </Button>
    </Row>
  );
}

export function StreamRow({ provider, connections, onChanged }: RowProps & { provider: StreamProvider }) {
  const { run, busy } = useAction();
  const linked = connections.connections?.find((stream) => stream.provider === provider);
  if (linked) return <LinkedStream stream={linked} onChanged={onChanged} />;

  const name = PROVIDER_NAMES[provider];
  const available = connections.available?.[provider];
  const link = () =>
    run(`Couldn't link ${name}`, async () => {
      openLink((await serviceApi.connect(provider)).url);
      toast("Finish in your browser", `Sign in to ${name} there. It shows up here as soon as you're done.`);
    });
  return (
    <Row
      lead={
        <span className={`cx-lead ${provider}`} data-no-i18n>
          {name[0]}
        </span>
      }
      title={<span data-no-i18n>{name}</span>}
      hint={available === false ? "Coming soon" : "Show your channel and when you're live"}
    >
      {busy && <Spinner />}
      <Button size="sm" disabled={available !== true || busy} onClick={() => void link()}>
        Link
      </Button>
    </Row>
  );
}

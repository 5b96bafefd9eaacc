import { Copy, ExternalLink, LogOut } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { translate } from "@/i18n";
import { ignore, reloadPage } from "@/lib";
import { serviceApi } from "@/service";
import { copyWithToast, openLink, toast, useAction } from "@/state";
import { Button, Chip, Row } from "@/ui";
import { ButtonRow } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

/** Long enough to see the toast. */
const RELOAD_AFTER_MS = 900;

async function signOutEverywhere() {
  if (!confirm(translate("Sign out of Orvel on every device? This launcher will sign back in automatically."))) return;
  await serviceApi.logoutAll();
  await orvel.accounts.renewOrvel().catch(ignore);
  toast("Signed out everywhere", "Every other session is closed.");
  setTimeout(reloadPage, RELOAD_AFTER_MS);
}

function CodeChip({ code }: { code: string }) {
  const copy = () =>
    copyWithToast(code, "Copied", "Paste it on the sign-in page. It works once and expires in 5 minutes.");
  return (
    <Chip title="Copy" onClick={copy}>
      <code className="sensitive">{code}</code>
      <Copy size={12} />
    </Chip>
  );
}

export function WebsiteRows() {
  const [code, setCode] = useState<string>();
  const { run, busy } = useAction();
  const showCode = () => run("Couldn't create a code", async () => setCode((await serviceApi.webCode()).code));
  const openAccount = () => run("Couldn't open the website", async () => openLink((await serviceApi.webCode()).url));
  return (
    <>
      <Row
        title={SETTINGS_CARDS.website.rows.yourAccountOnTheWebsite.title}
        hint={SETTINGS_CARDS.website.rows.yourAccountOnTheWebsite.hint}
      >
        {code && <CodeChip code={code} />}
        <Button size="sm" disabled={busy} onClick={showCode}>
          Show a code
        </Button>
        <Button size="sm" icon={ExternalLink} disabled={busy} onClick={openAccount}>
          Open my account
        </Button>
      </Row>
      <ButtonRow
        title={SETTINGS_CARDS.website.rows.signOutEverywhere.title}
        hint={SETTINGS_CARDS.website.rows.signOutEverywhere.hint}
        danger
        icon={LogOut}
        disabled={busy}
        onClick={() => run("Couldn't sign out", signOutEverywhere)}
      >
        Sign out everywhere
      </ButtonRow>
    </>
  );
}

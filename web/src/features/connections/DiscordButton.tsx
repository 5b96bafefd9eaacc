import { useEffect, useState } from "react";
import { ignore, isPageActive, MINUTE, onPageEvent } from "@/lib";
import { serviceApi, type DiscordCommunity } from "@/service";
import { classes, loadedOnUse } from "@/ui";
import { DiscordMark } from "./DiscordMark";
import { shortCount } from "./providers";
import "./discord.css";

const DiscordPanel = loadedOnUse(async () => (await import("./DiscordPanel")).DiscordPanel);

const RELOAD_MS = 2 * MINUTE;

/** The community's answer, read again every two minutes while the launcher is in use. */
function useCommunity(): DiscordCommunity | undefined {
  const [community, setCommunity] = useState<DiscordCommunity>();
  useEffect(() => {
    const load = () => serviceApi.discordCommunity().then(setCommunity, ignore);
    void load();
    const timer = setInterval(() => isPageActive() && document.visibilityState === "visible" && void load(), RELOAD_MS);
    return () => clearInterval(timer);
  }, []);
  return community;
}

/** The rail's way to the community's Discord server, with its online count. */
export function DiscordButton() {
  const community = useCommunity();
  const [open, setOpen] = useState(false);
  useEffect(() => onPageEvent("orvel:close-modals", () => setOpen(false)), []);
  const online = community?.discord?.online;
  return (
    <div className="dc-anchor">
      <button
        type="button"
        className={classes("dc-button", open && "open")}
        title="Orvel on Discord"
        aria-label="Orvel on Discord"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <DiscordMark size={20} />
        <span data-no-i18n>{online === undefined ? "Discord" : shortCount(online)}</span>
      </button>
      {open && <DiscordPanel community={community} onClose={() => setOpen(false)} />}
    </div>
  );
}

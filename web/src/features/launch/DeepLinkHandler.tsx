import { Play } from "lucide-react";
import { useState } from "react";
import { orvel, type DeepLink } from "@/bridge";
import { useSubscription } from "@/lib";
import { appStore, startGame, toast, toastError, useApp } from "@/state";
import { Button, Modal } from "@/ui";

type JoinLink = Extract<DeepLink, { action: "join" }>;

async function activateProfile(id: string): Promise<string> {
  const { version } = await orvel.profiles.activate(id);
  if (!version) throw new Error("This launch profile no longer exists.");
  appStore.setState({ version });
  return version;
}

async function startFromShortcut(link: Exclude<DeepLink, JoinLink>) {
  const version = link.action === "profile" ? await activateProfile(link.id) : link.version;
  toast(`Starting Minecraft ${version}`, "Opened from a shortcut");
  await startGame(version);
}

function JoinDialog({ link, onClose }: { link: JoinLink; onClose(): void }) {
  const version = useApp((state) => link.version || state.version);
  const [starting, setStarting] = useState(false);

  async function join() {
    setStarting(true);
    const started = await startGame(version, { server: link.server });
    setStarting(false);
    if (started) onClose();
  }

  const description = (
    <>
      <span>A link asked Orvel to open </span>
      <strong className="launch-server sensitive" data-no-i18n>
        {link.server}
      </strong>
      <span>{`. The game starts with Minecraft ${version}.`}</span>
    </>
  );
  const actions = (
    <>
      <Button onClick={onClose}>Not now</Button>
      <Button variant="primary" icon={Play} busy={starting} onClick={join}>
        Play
      </Button>
    </>
  );
  return <Modal title="Join this server?" description={description} actions={actions} onClose={onClose} />;
}

/** Starts what an orvel:// link or a desktop shortcut names. A server is only joined after asking. */
export function DeepLinkHandler() {
  const [joining, setJoining] = useState<JoinLink>();
  useSubscription(orvel.app.onDeepLink, (link) => {
    if (link.action === "join") setJoining(link);
    else startFromShortcut(link).catch(toastError("Couldn't start the game"));
  });
  return joining && <JoinDialog link={joining} onClose={() => setJoining(undefined)} />;
}

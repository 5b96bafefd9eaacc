import { render } from "@testing-library/react";
import { Earth } from "lucide-react";
import type { ReactElement } from "react";
import { afterAll, beforeAll, expect, test } from "vitest";
import type { LaunchProfile } from "@/bridge";
import { ClanList } from "@/features/clans/ClanList";
import { clanStore } from "@/features/clans/clanStore";
import { FriendsPage } from "@/features/friends/FriendsPage";
import { FriendsPanel } from "@/features/friends/FriendsPanel";
import { showChat } from "@/features/friends/store/waiting";
import { signInWith, testFriend } from "@/features/friends/testing";
import { ProfileCard } from "@/features/profiles/ProfileCard";
import { ServerCard } from "@/features/servers/ServerCard";
import type { ClanInvite, ListedServer } from "@/service";
import { ContentIcon, ContentRow } from "@/shared/content";
import { setLanguage } from "@/i18n";

beforeAll(() => setLanguage("es"));
afterAll(() => setLanguage("en"));

const ISOLATES = /[\u2068\u2069]/g;

/** What the page shows and says: its text and the translated attributes, with the invisible marks left out. */
function shown(root: HTMLElement): string {
  const attributes = [...root.querySelectorAll("[title], [aria-label], [placeholder]")].flatMap((element) =>
    ["title", "aria-label", "placeholder"].map((name) => element.getAttribute(name) ?? ""),
  );
  return [root.textContent ?? "", ...attributes].join("\n").replace(ISOLATES, "");
}

const SERVER: ListedServer = {
  id: "s",
  name: "Survival",
  address: "home.example",
  region: "EU",
  tags: [],
  description: "",
};
const PROFILE = { id: "p", name: "Settings", version: "1.21.1" } as LaunchProfile;
const INVITE = { clanId: "c", name: "Home", tag: "HOME", from: "Play", size: 3 } as ClanInvite;

function chatWithHome(): ReactElement {
  signInWith(testFriend("Home", { status: "IN_GAME", server: "Survival" }));
  showChat("home");
  return <FriendsPage />;
}

// Names that equal words the tables translate, in each kind of place that shows a name somebody chose.
test.each<[string, () => ReactElement, string[], string[]]>([
  [
    "Home's friends panel",
    () => {
      signInWith(testFriend("Play", { status: "IN_GAME", server: "Survival" }));
      return <FriendsPanel />;
    },
    ["Unirse a Play en Survival", "Mensaje para Play"],
    ["Jugar", "Supervivencia"],
  ],
  [
    "a friend's chat",
    chatWithHome,
    ["Mensaje para Home", "Iniciar el juego y entrar a Survival", "Jugando en Survival"],
    ["Inicio", "Supervivencia"],
  ],
  [
    "a server card",
    () => <ServerCard server={SERVER} favorite={false} onToggleFavorite={() => {}} />,
    ["Fijar Survival arriba", "Unirse a Survival", "Jugadores en Survival"],
    ["Supervivencia"],
  ],
  [
    "a profile card",
    () => (
      <ProfileCard profile={PROFILE} versionTitle="1.21.1" active={false} onActivated={() => {}} onEdit={() => {}} />
    ),
    ["Crear acceso directo"],
    ["Ajustes"],
  ],
  [
    "a world's row",
    () => (
      <ContentRow index={0} icon={<ContentIcon placeholder={Earth} />} name="Friends" hint="">
        {null}
      </ContentRow>
    ),
    ["Friends"],
    ["Amigos"],
  ],
  [
    "a clan invite",
    () => {
      clanStore.setState({ data: { clan: null, role: null, invites: [INVITE], colors: [] } });
      return <ClanList />;
    },
    ["De Play · 3 miembros"],
    ["Jugar", "Inicio"],
  ],
])("%s shows the names as they are, in the words around them", async (_place, page, translated, never) => {
  const { container } = render(page());
  for (const text of translated) await expect.poll(() => shown(container)).toContain(text);
  for (const text of never) expect(shown(container)).not.toContain(text);
});

import { defineService, Refusal } from "../core";
import { playerOfToken } from "../public/microsoft";
import { addUser, openSession, profileOf, users } from "./users";

type Profile = { id: string; name: string };

/** When the launcher talks to the real Microsoft, only the real Minecraft services know whose token it holds. */
async function realProfile(accessToken: string): Promise<Profile | undefined> {
  const headers = { authorization: `Bearer ${accessToken}` };
  const answer = await fetch("https://api.minecraftservices.com/minecraft/profile", { headers });
  return answer.ok ? ((await answer.json()) as Profile) : undefined;
}

/** Trades a Minecraft access token for a session of the maker's. */
export const microsoftSignIn = defineService({
  state: () => ({ asksRealServices: false }),
  routes(on, state, sandbox) {
    on.post("/api/v1/auth/minecraft", async (request) => {
      const { accessToken } = request.json<{ accessToken: string }>();
      const profile = state().asksRealServices
        ? await realProfile(accessToken)
        : playerOfToken(sandbox, "minecraft", accessToken);
      if (!profile) throw new Refusal(401, "Minecraft doesn't know this sign-in.", "unauthorized");
      const user = sandbox.state(users).byUuid.get(profile.id) ?? addUser(sandbox, profile.name, { uuid: profile.id });
      user.username = profile.name;
      return { token: openSession(sandbox, user), user: profileOf(user) };
    });
  },
});

import { defineService, png, Refusal, type Request, type Sandbox } from "../core";
import { checkedSkin, skinOf } from "../maker/players";
import { issueToken, playerOfToken, userHash, type MicrosoftPlayer } from "./microsoft";

const API = "https://api.minecraftservices.com";
const TEXTURES = "https://textures.minecraft.net/texture";

function requireOwner(sandbox: Sandbox, request: Request<object>): MicrosoftPlayer {
  const player = playerOfToken(sandbox, "minecraft", request.bearer);
  if (!player) throw new Refusal(401, "Unknown token.", "UNAUTHORIZED");
  if (!player.ownsJavaEdition) throw new Refusal(404, "No profile.", "NOT_FOUND");
  return player;
}

function profileOf({ id, name, skin }: MicrosoftPlayer) {
  const variant = (skin?.variant ?? "classic").toUpperCase();
  return { id, name, skins: [{ id, state: "ACTIVE", url: `${TEXTURES}/${id}`, variant }], capes: [] };
}

/** The last step of the sign-in chain, the profile and the skin. */
export const minecraftServices = defineService({
  state: () => ({ tokenLifeSeconds: 86_400 }),
  routes(on, state, sandbox) {
    on.post(`${API}/authentication/login_with_xbox`, (request) => {
      const [, hash, token] =
        /^XBL3\.0 x=(.+);(.+)$/.exec(request.json<{ identityToken: string }>().identityToken) ?? [];
      const player = playerOfToken(sandbox, "xsts", token);
      if (!player || hash !== userHash(player)) throw new Refusal(401, "Unknown identity.", "UNAUTHORIZED");
      return { access_token: issueToken(sandbox, "minecraft", player), expires_in: state().tokenLifeSeconds };
    });

    on.get(`${API}/minecraft/profile`, (request) => profileOf(requireOwner(sandbox, request)));

    on.post(`${API}/minecraft/profile/skins`, async (request) => {
      const player = requireOwner(sandbox, request);
      const form = await request.multipart();
      const [file, variant] = [form.get("file"), form.get("variant")];
      if (!(file instanceof Blob) || typeof variant !== "string") throw new Refusal(400, "Send a variant and a file.");
      player.skin = { png: checkedSkin(new Uint8Array(await file.arrayBuffer())), variant };
      return profileOf(player);
    });

    on.get(`${TEXTURES}/:id`, ({ params }) => png(skinOf(sandbox, params.id).png()));
  },
});

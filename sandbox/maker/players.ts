import { defineService, found, png, Refusal, type Sandbox } from "../core";
import { sha1 } from "../make/digest";
import { Picture } from "../make/picture";
import { remembered } from "../make/remembered";
import { drawSkin, headOf } from "../make/skin";
import { microsoft } from "../public/microsoft";
import { requireUser, users } from "./users";

const DEFAULT_HEAD_SIZE = 64;
const MAX_HEAD_SIZE = 512;

function uploadedSkin(sandbox: Sandbox, uuid: string) {
  return (
    sandbox.state(users).byUuid.get(uuid)?.skin ?? sandbox.state(microsoft).players.find(({ id }) => id === uuid)?.skin
  );
}

const plainUuid = (anyUuid: string) => anyUuid.replaceAll("-", "").toLowerCase();

/** The player's uploaded skin, else one made for the UUID. */
export function skinOf(sandbox: Sandbox, anyUuid: string): Picture {
  const uuid = plainUuid(anyUuid);
  const uploaded = uploadedSkin(sandbox, uuid);
  return uploaded ? Picture.decode(uploaded.png) : drawSkin(uuid);
}

/** The head picture of that skin, made once for each skin and size. */
function headPng(sandbox: Sandbox, anyUuid: string, size: number): Uint8Array {
  const uuid = plainUuid(anyUuid);
  const uploaded = uploadedSkin(sandbox, uuid);
  const skin = uploaded ? `uploaded ${sha1(uploaded.png)}` : `made for ${uuid}`;
  return remembered(`head ${skin} ${size}`, () => headOf(skinOf(sandbox, uuid), size).png());
}

export function checkedSkin(bytes: Uint8Array): Uint8Array {
  try {
    const { width, height } = Picture.decode(bytes);
    if (width === 64 && (height === 64 || height === 32)) return bytes;
  } catch {
    // No PNG at all: refused like one of the wrong size.
  }
  throw new Refusal(400, "A skin is a PNG picture of 64 by 64 or 64 by 32 pixels.");
}

/** Skins and head pictures. */
export const players = defineService({
  routes(on, _state, sandbox) {
    on.get("/api/v1/players/:uuid/skin.png", ({ params }) => png(skinOf(sandbox, params.uuid).png()));

    on.get("/api/v1/players/:uuid/head.png", ({ params, query }) => {
      const size = Math.min(Number(query.get("size")) || DEFAULT_HEAD_SIZE, MAX_HEAD_SIZE);
      return png(headPng(sandbox, params.uuid, size));
    });

    on.get("/api/v1/skins/:file", ({ params }) => {
      const skins = Array.from(sandbox.state(users).byUuid.values(), ({ skin }) => skin?.png);
      return png(found(skins.find((skin) => skin && `${sha1(skin)}.png` === params.file)));
    });

    on.put("/api/v1/me/skin", (request) => {
      const user = requireUser(sandbox, request);
      user.skin = { png: checkedSkin(request.body), slim: request.query.get("slim") === "1" };
    });

    on.delete("/api/v1/me/skin", (request) => void delete requireUser(sandbox, request).skin);
  },
});

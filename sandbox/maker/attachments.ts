import { Answer, defineService, found, Refusal, type Sandbox } from "../core";
import { randomHex } from "../make/digest";
import { requireUser } from "./users";

const IMAGE_TYPES = ["image/png", "image/gif", "image/jpeg", "image/webp"];
const MAX_BYTES = 6 * 1024 * 1024;

export interface Attachment {
  mime: string;
  bytes: Uint8Array;
}

/** The images in messages. Any signed-in user who knows an id may fetch it. */
export const attachments = defineService({
  savedAs: "attachments",
  state: () => ({ byId: new Map<string, Attachment>() }),
  routes(on, state, sandbox) {
    on.post("/api/v1/social/attachments", (request) => {
      requireUser(sandbox, request);
      const mime = request.headers["content-type"] ?? "";
      if (!IMAGE_TYPES.includes(mime)) throw new Refusal(415, "Only PNG, GIF, JPEG and WebP images can be sent.");
      if (request.body.length > MAX_BYTES) throw new Refusal(413, "Images can be up to 6 MB.");
      return { attachment: { id: addAttachment(sandbox, { mime, bytes: request.body }), mime } };
    });
    on.get("/api/v1/social/attachments/:id", (request) => {
      requireUser(sandbox, request);
      const { mime, bytes } = found(state().byId.get(request.params.id));
      return new Answer(200, bytes, { "content-type": mime });
    });
  },
});

/** Answers the new attachment's id. */
export function addAttachment(sandbox: Sandbox, attachment: Attachment): string {
  const id = `image-${randomHex(8)}`;
  sandbox.state(attachments).byId.set(id, attachment);
  return id;
}

import { Answer, defineService, found, html, png, Refusal } from "../core";
import { randomHex } from "../make/digest";
import { requireUser } from "./users";

const PNG_SIGNATURE = Buffer.from("\x89PNG\r\n\x1a\n", "latin1");

/** Shared screenshots by id. Each has a page of its own. */
export const screenshots = defineService({
  state: () => ({ shared: new Map<string, { owner: string; image: Buffer }>() }),
  routes(on, state, sandbox) {
    const stored = (id: string) => found(state().shared.get(id), "That screenshot is gone.");

    on.post("/api/v1/screenshots", (request) => {
      const { uuid } = requireUser(sandbox, request);
      if (!PNG_SIGNATURE.equals(request.body.subarray(0, PNG_SIGNATURE.length)))
        throw new Refusal(415, "Only PNG screenshots can be shared.");
      const id = randomHex(5);
      state().shared.set(id, { owner: uuid, image: request.body });
      const page = `${sandbox.apiBase}/shots/${id}`;
      return new Answer(201, { screenshot: { id, page, image: `${page}/image.png` } });
    });
    on.get("/shots/:id/image.png", ({ params }) => png(stored(params.id).image));
    on.get("/shots/:id", ({ params }) => {
      stored(params.id);
      return html(`<title>A screenshot</title><img src="${params.id}/image.png" alt="" style="max-width: 100%">`);
    });
  },
});

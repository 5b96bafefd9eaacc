import { defineService, found } from "../core";
import { randomHex } from "../make/digest";

/** The public service on which players share their logs. */
export const logPaste = defineService({
  state: () => ({ logs: new Map<string, string>() }),
  routes(on, state) {
    on.post("https://api.mclo.gs/1/log", (request) => {
      const content = request.form().get("content");
      if (!content) return { success: false, error: "Required POST argument 'content' is empty." };
      const id = randomHex(4);
      state().logs.set(id, content);
      return { success: true, id, url: `https://mclo.gs/${id}` };
    });
    on.get("https://mclo.gs/:id", ({ params }) => found(state().logs.get(params.id)));
  },
});

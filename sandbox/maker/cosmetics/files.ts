import { Answer, defineService, found } from "../../core";
import { type Product, productWithId } from "./catalogue";
import { assemble, type Assets } from "./studio/assemble";

function assetsOf({ look }: Product): Assets {
  const design = found(look, "An emote has no model.");
  return "shapes" in design ? assemble(design) : design;
}

async function previewOf(product: Product): Promise<Buffer> {
  // Loading three.js takes a moment, which only those who look at the store should spend.
  const { cosmeticPreview, emotePreview } = await import("./studio/preview");
  return (product.emote ? emotePreview(product.emote) : cosmeticPreview(product.category, assetsOf(product))).png();
}

/** A card picture takes a moment to draw, so the page may keep these. */
const cacheable = (body: object, type: string) =>
  new Answer(200, body, { "content-type": type, "cache-control": "max-age=3600" });

/** The model document, the texture and the card picture of each cosmetic. */
export const cosmeticFiles = defineService({
  routes(on) {
    on.get("/cosmetics/:id/model.json", ({ params }) =>
      cacheable(assetsOf(productWithId(params.id)).document, "application/json"),
    );
    on.get("/cosmetics/:id/texture.png", ({ params }) =>
      cacheable(assetsOf(productWithId(params.id)).texture.png(), "image/png"),
    );
    on.get("/cosmetics/:id/preview.png", async ({ params }) =>
      cacheable(await previewOf(productWithId(params.id)), "image/png"),
    );
  },
});

import type { SkinViewer } from "skinview3d";
import { loadImage } from "../loadImage";
import { CosmeticModel } from "./CosmeticModel";
import type { ModelDocument } from "./document";
import { SharedAnswer } from "./SharedAnswer";

/** One request per address for the page's lifetime, whatever its outcome. */
const documents = new Map<string, SharedAnswer<ModelDocument>>();

async function fetchDocument(address: string): Promise<ModelDocument> {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`The model ${address} answered ${response.status}.`);
  return response.json();
}

function loadDocument(address: string): SharedAnswer<ModelDocument> {
  const document = documents.get(address) ?? new SharedAnswer(fetchDocument(address));
  documents.set(address, document);
  return document;
}

/**
 * Puts a cosmetic on the viewer's player. A failed load attaches nothing. Once `signal` aborts, the load fails and lets
 * go of its texture's request; the model's request goes on for the stages that may ask for it later.
 */
export async function loadCosmeticModel(
  viewer: Pick<SkinViewer, "playerObject">,
  id: string,
  modelAddress: string,
  textureAddress: string,
  signal: AbortSignal,
): Promise<CosmeticModel> {
  const document = loadDocument(modelAddress).wait(signal);
  const [model, image] = await Promise.all([document, loadImage(textureAddress, signal)]);
  return new CosmeticModel(id, viewer.playerObject.skin, model, image);
}

import type { SkinViewer } from "skinview3d";
import { loadImage } from "../loadImage";
import { CosmeticModel } from "./CosmeticModel";
import type { ModelDocument } from "./document";

/** One request per address for the page's lifetime, whatever its outcome. */
const documents = new Map<string, Promise<ModelDocument>>();

async function fetchDocument(address: string): Promise<ModelDocument> {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`The model ${address} answered ${response.status}.`);
  return response.json();
}

function loadDocument(address: string): Promise<ModelDocument> {
  const document = documents.get(address) ?? fetchDocument(address);
  documents.set(address, document);
  return document;
}

/** Puts a cosmetic on the viewer's player. A failed load attaches nothing. */
export async function loadCosmeticModel(
  viewer: Pick<SkinViewer, "playerObject">,
  id: string,
  modelAddress: string,
  textureAddress: string,
): Promise<CosmeticModel> {
  const [document, image] = await Promise.all([loadDocument(modelAddress), loadImage(textureAddress)]);
  return new CosmeticModel(id, viewer.playerObject.skin, document, image);
}

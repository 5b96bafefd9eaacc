import { orvel } from "@/bridge";
import { base64ToBlob } from "@/lib";

const imageUrls = new Map<string, Promise<string>>();

/** Answers an object URL. Each image is fetched once, unless that fails. */
export function loadAttachmentImage(id: string): Promise<string> {
  let url = imageUrls.get(id);
  if (!url) {
    url = orvel.social.image(id).then(({ data, mime }) => URL.createObjectURL(base64ToBlob(data, mime)));
    url.catch(() => imageUrls.delete(id));
    imageUrls.set(id, url);
  }
  return url;
}

import { invoke } from "../invoke";
import type { SocialImage } from "../types";

export const servers = {
  ping: (address: string) => invoke("ping_server", { address }),
};

export const presence = {
  configure: (appId: string | null) => invoke("presence_configure", { appId }),
  page: (page: string) => invoke("presence_page", { page }),
};

export const social = {
  image: (id: string) => invoke("get_social_image", { id }),
  /** Answers the attachment's id. */
  uploadImage: (image: SocialImage) => invoke("upload_social_image", image),
};

import { http } from "../request";

export const mediaApi = {
  /** Checked by the radio player, station by station. */
  radioStations: () => http.get<{ stations?: unknown }>("/api/v1/radio/stations"),
};

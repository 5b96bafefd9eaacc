import { http, path } from "../request";

export interface User {
  uuid: string;
  username: string;
  coins: number;
  premium?: boolean;
  /** A guest account that has a password. */
  guestPassword?: boolean;
  skin?: { hash: string } | null;
}

export interface GuestNameCheck {
  ok: boolean;
  exists?: boolean;
  password?: boolean;
  freesAt?: string | null;
  reason?: string;
}

/** One place where the account is signed in. */
export interface DeviceSession {
  id: string;
  kind: string;
  label: string;
  current: boolean;
  createdAt: string;
  lastUsedAt: string;
}

export interface Referrals {
  /** How long an invited friend must play before both are rewarded. */
  playMinutes: number;
  coinsEach: number;
  /** The number of friends that can be rewarded. */
  max: number;
  earned: number;
  invited: { uuid: string; username: string; minutes: number; rewarded: boolean }[];
  invitedBy?: string | null;
  canClaim: boolean;
}

export const accountApi = {
  me: () => http.get<{ user: User }>("/api/v1/auth/me"),
  sessions: () => http.get<{ sessions: DeviceSession[] }>("/api/v1/auth/sessions"),
  closeSession: (id: string) => http.delete(path`/api/v1/auth/sessions/${id}`),
  closeOtherSessions: () => http.post<{ closed: number }>("/api/v1/auth/sessions/others"),
  logoutAll: () => http.post("/api/v1/auth/logout-all"),
  webCode: () => http.post<{ code: string; url: string }>("/api/v1/auth/web-code"),
  referrals: () => http.get<Referrals>("/api/v1/referrals"),
  claimReferral: (name: string) => http.post<{ inviter: string }>("/api/v1/referrals/claim", { name }),
  removeSkin: () => http.delete("/api/v1/me/skin"),
};

export function checkGuestName(name: string) {
  return http.get<GuestNameCheck>(path`/api/v1/auth/guest/check?name=${name}`);
}

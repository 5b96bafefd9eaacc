export interface Account {
  id: string;
  name: string;
  type: "microsoft" | "offline";
  skinUrl: string | null;
  active: boolean;
}

export interface AccountSession {
  account: Account | null;
}

export interface RecoveryCode {
  name: string;
  code: string;
}

/** What moved from a guest account to a Microsoft account. */
export interface TransferSummary {
  coins: number;
  cosmetics: number;
  friends: number;
  xp: number;
}

export type SkinVariant = "classic" | "slim";

export type HttpMethod = "GET" | "POST" | "PUT" | "PATCH" | "DELETE";

export interface ApiAnswer {
  status: number;
  body: unknown;
}

/** A server that the service lists for everyone; the stand-in service lists the same record. */
export interface ListedServer {
  id: string;
  name: string;
  address: string;
  region: string;
  tags: string[];
  description: string;
  official?: boolean;
  /** Runs the maker's server-side features. */
  bridge?: boolean;
}

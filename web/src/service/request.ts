import { apiRequest, type HttpMethod } from "@/bridge";
import { errorMessage, isObject } from "@/lib";

export class ServiceError extends Error {
  constructor(
    message: string,
    /** The HTTP status, or 0 when the service could not be reached. */
    readonly status: number,
    readonly code?: string,
  ) {
    super(message);
  }
}

function refusal(status: number, body: unknown): ServiceError {
  const { message, error } = isObject(body) ? body : { message: undefined, error: undefined };
  return new ServiceError(
    typeof message === "string" ? message : `Error ${status}`,
    status,
    typeof error === "string" ? error : undefined,
  );
}

/** Calls the maker's service. The native side sends the request, so the pages never hold a credential. */
export async function serviceRequest<T = unknown>(method: HttpMethod, path: string, body?: unknown): Promise<T> {
  const answer = await apiRequest(method, path, body).catch((error: unknown) => {
    throw new ServiceError(errorMessage(error) || "Can't reach the Orvel servers", 0);
  });
  if (!answer.ok) throw refusal(answer.status, answer.body);
  return answer.body as T;
}

/** A template tag that URL-encodes every value put into a path. */
export function path(literals: TemplateStringsArray, ...values: (string | number)[]): string {
  return String.raw({ raw: literals }, ...values.map(encodeURIComponent));
}

const verb =
  (method: HttpMethod) =>
  <T = unknown>(address: string, body?: unknown) =>
    serviceRequest<T>(method, address, body);

export const http = {
  get: verb("GET"),
  post: verb("POST"),
  put: verb("PUT"),
  patch: verb("PATCH"),
  delete: verb("DELETE"),
};

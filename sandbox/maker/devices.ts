import { defineService, type Request } from "../core";
import { randomHex } from "../make/digest";
import { WEBSITE } from "./bootstrap";
import { closeSessions, requireUser, users } from "./users";

/** A user's sessions, and sign-in codes for the website. */
export const devices = defineService({
  routes(on, _state, sandbox) {
    const sessions = () => sandbox.state(users).sessions;
    const currentOf = (request: Request<object>) => sessions().get(request.bearer ?? "");

    on.get("/api/v1/auth/sessions", (request) => {
      const { uuid } = requireUser(sandbox, request);
      const own = [...sessions().values()].filter((session) => session.uuid === uuid);
      return { sessions: own.map((session) => ({ ...session, current: session === currentOf(request) })) };
    });

    on.delete("/api/v1/auth/sessions/:id", (request) => ({
      closed: closeSessions(sandbox, requireUser(sandbox, request), ({ id }) => id === request.params.id),
    }));

    on.post("/api/v1/auth/sessions/others", (request) => ({
      closed: closeSessions(sandbox, requireUser(sandbox, request), (session) => session !== currentOf(request)),
    }));

    on.post("/api/v1/auth/logout-all", (request) => ({
      closed: closeSessions(sandbox, requireUser(sandbox, request)),
    }));

    on.post("/api/v1/auth/web-code", (request) => {
      requireUser(sandbox, request);
      const code = `${randomHex(2)}-${randomHex(2)}`.toUpperCase();
      return { code, url: `${WEBSITE}/login?code=${code}` };
    });
  },
});

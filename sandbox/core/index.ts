/** What a service's file needs. */
export { Answer, found, html, png, redirect, Refusal } from "./answer";
export type { Request } from "./request";
export type { Router } from "./router";
export { defineService, type Sandbox } from "./sandbox";
export type { Script } from "./scripts";
export { waitFor } from "./wait";

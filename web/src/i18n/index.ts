export * from "./language";
export { named } from "./named";

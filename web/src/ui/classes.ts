/** Joins the class names that are set: `classes("chip", active && "active")`. */
export function classes(...names: (string | false | null | undefined)[]): string {
  return names.filter(Boolean).join(" ");
}

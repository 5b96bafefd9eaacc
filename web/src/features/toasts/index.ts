export { InboxButton } from "./InboxButton";
export { Toasts } from "./Toasts";

export { CrashDialog } from "./CrashDialog";

export { CapeEditor } from "./CapeEditor";

export { CATEGORIES } from "./categories";

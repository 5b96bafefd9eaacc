export { answerBisection, isSearching, startBisection } from "./bisection";

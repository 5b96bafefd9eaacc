export { BisectBar } from "./BisectBar";
export { answerBisection, isSearching, startBisection } from "./bisection";

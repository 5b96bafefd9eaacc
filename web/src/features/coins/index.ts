export { CoinPill } from "./CoinPill";

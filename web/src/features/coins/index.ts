export { CoinCounter, CoinPill } from "./CoinPill";
export { openCheckout, useCoins } from "./wallet";

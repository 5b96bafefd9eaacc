export { CoinCounter, CoinPill } from "./CoinPill";
export { CoinsCheckout } from "./CoinsCheckout";
export { openCheckout, useCoins } from "./wallet";

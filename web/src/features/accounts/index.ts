export { AccountPicker } from "./AccountPicker";
export { AccountPill } from "./AccountPill";
export { shouldAskWhoPlays, watchAccounts } from "./accountChanges";
export { isPlayerName, MAX_NAME_LENGTH } from "./rules";
export { SignInScreen } from "./SignInScreen";

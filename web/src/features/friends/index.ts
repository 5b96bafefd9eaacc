export { FriendsPanel } from "./FriendsPanel";
export { friendsStore, useFriends } from "./store/friendsStore";
export { showChat } from "./store/waiting";
export { handleSocialMessage } from "./store/socialMessages";
export { startFriends } from "./store/startFriends";
export { friendsInPalette } from "./paletteEntries";

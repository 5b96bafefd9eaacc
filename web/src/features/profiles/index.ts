export { LaunchProfiles } from "./LaunchProfiles";
export { ProfileEditor } from "./ProfileEditor";

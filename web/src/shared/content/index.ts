/** What the tabs of the Mods page have in common. */
import "./content.css";

export { ContentList, ContentRow, ContentIcon, entrance } from "./ContentList";
export { DropZone } from "./DropZone";
export { OpenFolderButton, useContentAction, toastRemoved, type ContentAction } from "./actions";
export { useSearch } from "./useSearch";

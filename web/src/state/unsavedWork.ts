import { useEffect } from "react";

/** The open pieces of work that leaving their page would throw away, such as a drawing not yet saved. */
const unsaved = new Set<symbol>();

/** For a component whose work is lost when it goes: marks the work as unsaved while `isUnsaved` holds. */
export function useUnsavedWork(isUnsaved: boolean) {
  useEffect(() => {
    if (!isUnsaved) return;
    const work = Symbol("unsaved work");
    unsaved.add(work);
    return () => void unsaved.delete(work);
  }, [isUnsaved]);
}

/** Whether some work would be lost by going to another page now. */
export const hasUnsavedWork = () => unsaved.size > 0;

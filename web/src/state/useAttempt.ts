import { useState } from "react";
import { errorMessage } from "@/lib";

/** Like `useAction`, for a dialog that shows its failure in place. The next attempt clears it. */
export function useAttempt() {
  const [status, setStatus] = useState<{ busy: boolean; error?: string }>({ busy: false });

  async function attempt(work: () => Promise<unknown>): Promise<void> {
    setStatus({ busy: true });
    try {
      await work();
      setStatus({ busy: false });
    } catch (error) {
      setStatus({ busy: false, error: errorMessage(error) });
    }
  }

  return { attempt, ...status };
}

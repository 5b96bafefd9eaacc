import { renameSync } from "node:fs";
import { join } from "node:path";
import { putFile } from "../../sandbox/desktop/home";

export type GameOrder = `${"log" | "print" | "error"} ${string}` | `exit ${number}`;

/** Tells the sandbox's game that runs, or will run, in `folder` what to do. Replaces orders that it has not read yet. */
export function orderGame(folder: string, ...orders: GameOrder[]): void {
  const file = join(folder, "sandbox-orders.txt");
  renameSync(putFile(`${file}.tmp`, orders.join("\n")), file);
}

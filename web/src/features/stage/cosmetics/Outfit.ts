import type { SkinViewer } from "skinview3d";
import type { CosmeticModel } from "./CosmeticModel";
import { loadCosmeticModel } from "./loadCosmeticModel";

/** What the stage reads of a catalogue item. Emotes have neither address. */
export interface WornCosmetic {
  id: string;
  model?: string;
  texture?: string;
}

/** The cosmetics on one stage's player: loads what is wanted and lets nothing else stay. */
export class Outfit {
  private readonly loaded = new Map<string, CosmeticModel>();
  private readonly loading = new Set<string>();
  private wanted = new Set<string>();

  /** `onLoaded` hears of each model that has arrived and is on the player. */
  constructor(
    private readonly viewer: Pick<SkinViewer, "playerObject">,
    private readonly onLoaded: () => void = () => {},
  ) {}

  wear(cosmetics: readonly WornCosmetic[]): void {
    this.wanted = new Set(cosmetics.map(({ id }) => id));
    for (const [id, model] of this.loaded) {
      if (this.wanted.has(id)) continue;
      model.dispose();
      this.loaded.delete(id);
    }
    for (const cosmetic of cosmetics) void this.load(cosmetic);
  }

  update(time: number): void {
    for (const model of this.loaded.values()) model.update(time);
  }

  dispose(): void {
    this.wear([]);
  }

  private async load({ id, model, texture }: WornCosmetic): Promise<void> {
    if (!model || !texture || this.loaded.has(id) || this.loading.has(id)) return;
    this.loading.add(id);
    // A cosmetic that cannot be loaded is left out, and tried again at the next change.
    const cosmetic = await loadCosmeticModel(this.viewer, id, model, texture).catch(() => null);
    this.loading.delete(id);
    if (cosmetic && this.wanted.has(id)) {
      this.loaded.set(id, cosmetic);
      this.onLoaded();
    } else cosmetic?.dispose();
  }
}

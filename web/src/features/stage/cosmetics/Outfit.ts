import type { SkinViewer } from "skinview3d";
import type { CosmeticModel } from "./CosmeticModel";
import { loadCosmeticModel } from "./loadCosmeticModel";

/** What the stage reads of a catalogue item. Emotes have neither address. */
export interface WornCosmetic {
  id: string;
  model?: string;
  texture?: string;
}

/** How many cosmetics taken off a stage are kept whole: enough for the Store's featured items. */
const SHELF_SIZE = 6;

const shelfKey = ({ id, model, texture }: WornCosmetic) => `${id}\n${model}\n${texture}`;

/**
 * The cosmetics on one stage's player: loads what is wanted and lets nothing else stay on the player. What it takes off
 * is kept whole for a while: built anew, a cosmetic uploads its texture again and its materials compile their shaders
 * again, which costs a fifth of a second where the processor draws.
 */
export class Outfit {
  private readonly loaded = new Map<string, { model: CosmeticModel; key: string }>();
  private readonly loading = new Set<string>();
  private readonly shelf = new Map<string, CosmeticModel>();
  private wanted = new Set<string>();

  /** `onLoaded` hears of each model that has arrived and is on the player. */
  constructor(
    private readonly viewer: Pick<SkinViewer, "playerObject">,
    private readonly onLoaded: () => void = () => {},
  ) {}

  wear(cosmetics: readonly WornCosmetic[]): void {
    this.wanted = new Set(cosmetics.map(({ id }) => id));
    for (const [id, { model, key }] of this.loaded) {
      if (this.wanted.has(id)) continue;
      this.loaded.delete(id);
      this.shelve(model, key);
    }
    for (const cosmetic of cosmetics) {
      if (!this.takeFromShelf(cosmetic)) void this.load(cosmetic);
    }
  }

  update(time: number): void {
    for (const { model } of this.loaded.values()) model.update(time);
  }

  dispose(): void {
    this.wear([]);
    for (const model of this.shelf.values()) model.dispose();
    this.shelf.clear();
  }

  private shelve(model: CosmeticModel, key: string): void {
    model.takeOff();
    this.shelf.set(key, model);
    if (this.shelf.size <= SHELF_SIZE) return;
    const [oldestKey, oldest] = this.shelf.entries().next().value ?? [];
    if (oldestKey === undefined || !oldest) return;
    this.shelf.delete(oldestKey);
    oldest.dispose();
  }

  private takeFromShelf(cosmetic: WornCosmetic): boolean {
    const key = shelfKey(cosmetic);
    const model = this.shelf.get(key);
    if (!model || this.loaded.has(cosmetic.id)) return false;
    this.shelf.delete(key);
    model.putOn();
    this.loaded.set(cosmetic.id, { model, key });
    return true;
  }

  private async load(cosmetic: WornCosmetic): Promise<void> {
    const { id, model, texture } = cosmetic;
    if (!model || !texture || this.loaded.has(id) || this.loading.has(id)) return;
    this.loading.add(id);
    // A cosmetic that cannot be loaded is left out, and tried again at the next change.
    const built = await loadCosmeticModel(this.viewer, id, model, texture).catch(() => null);
    this.loading.delete(id);
    if (built && this.wanted.has(id)) {
      this.loaded.set(id, { model: built, key: shelfKey(cosmetic) });
      this.onLoaded();
    } else built?.dispose();
  }
}

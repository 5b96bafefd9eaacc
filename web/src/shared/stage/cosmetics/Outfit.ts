import type { SkinViewer } from "skinview3d";
import { SECOND } from "@/lib";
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

/**
 * How long the player waits for what it wears before it is shown without what has not come yet, which it wears once it
 * comes: a request that never answers must not keep the player off the stage.
 */
const ARRIVAL_WAIT_MS = 3 * SECOND;

const shelfKey = ({ id, model, texture }: WornCosmetic) => `${id}\n${model}\n${texture}`;

/**
 * The cosmetics on one stage's player: loads what is wanted and lets nothing else stay on the player. What it takes off
 * is kept whole for a while: built anew, a cosmetic uploads its texture again and its materials compile their shaders
 * again, which costs a fifth of a second where the processor draws.
 */
export class Outfit {
  private readonly loaded = new Map<string, { model: CosmeticModel; key: string }>();
  /** Each cosmetic on its way, by id: settles once it has arrived or failed. */
  private readonly loading = new Map<string, Promise<void>>();
  private readonly shelf = new Map<string, CosmeticModel>();
  /** Keys of cosmetics that may be worn later, and those of them built but never drawn. */
  private readonly expected = new Set<string>();
  private readonly undrawn = new Map<string, CosmeticModel>();
  private wanted = new Set<string>();
  /** Aborts when the outfit is let go, ending what is still on its way. */
  private readonly gone = new AbortController();

  /** `onLoaded` hears of each model that has arrived: on the player, or made ready to be drawn once. */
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
      if (!this.takeFromShelf(cosmetic)) this.load(cosmetic);
    }
  }

  /**
   * Settles once every cosmetic asked to be worn is on the player or has failed to load, after `ARRIVAL_WAIT_MS` at
   * most, and once the outfit is let go.
   */
  async arrived(): Promise<void> {
    const coming = [...this.wanted].flatMap((id) => this.loading.get(id) ?? []);
    if (coming.length === 0) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const waited = new Promise<void>((resolve) => (timer = setTimeout(resolve, ARRIVAL_WAIT_MS)));
    await Promise.race([Promise.all(coming), waited]);
    clearTimeout(timer);
  }

  /**
   * Builds cosmetics that may be worn later, so that wearing them then costs no more than an ordinary frame. Each is
   * drawn once by `rehearse` and kept on the shelf; only as many as the shelf holds are made ready.
   */
  prepare(cosmetics: readonly WornCosmetic[]): void {
    for (const cosmetic of cosmetics.slice(0, SHELF_SIZE)) {
      const key = shelfKey(cosmetic);
      if (this.expected.has(key) || this.shelf.has(key)) continue;
      this.expected.add(key);
      this.load(cosmetic);
    }
  }

  /**
   * Where the processor draws, the driver compiles its own variants of a material's shaders and uploads its texture at
   * the first draw, a fifth of a second. Once the player is shown, `render` draws the cosmetics that `prepare` built
   * beside those worn, each with a particle of every emitter, before the frame that is shown is drawn over them in the
   * same task, and they go to the shelf.
   */
  rehearse(time: number, render: () => void): void {
    // The cosmetics hang from the skin, which the viewer hides until its picture has arrived: they would not be drawn.
    if (this.undrawn.size === 0 || !this.viewer.playerObject.skin.visible) return;
    for (const model of this.undrawn.values()) {
      model.putOn();
      model.update(time);
      model.seedParticles();
    }
    render();
    for (const [key, model] of this.undrawn) this.shelve(model, key);
    this.undrawn.clear();
  }

  update(time: number): void {
    for (const { model } of this.loaded.values()) model.update(time);
  }

  dispose(): void {
    this.wear([]);
    this.gone.abort();
    for (const model of [...this.shelf.values(), ...this.undrawn.values()]) model.dispose();
    this.shelf.clear();
    this.undrawn.clear();
    this.expected.clear();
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
    const model = this.shelf.get(key) ?? this.undrawn.get(key);
    if (!model || this.loaded.has(cosmetic.id)) return false;
    this.shelf.delete(key);
    this.undrawn.delete(key);
    model.putOn();
    this.loaded.set(cosmetic.id, { model, key });
    return true;
  }

  private load(cosmetic: WornCosmetic): void {
    const { id, model, texture } = cosmetic;
    if (!model || !texture || this.loaded.has(id) || this.loading.has(id)) return;
    this.loading.set(id, this.build(cosmetic, model, texture));
  }

  private async build(cosmetic: WornCosmetic, model: string, texture: string): Promise<void> {
    const { id } = cosmetic;
    // A cosmetic that cannot be loaded is left out, and tried again at the next change.
    const built = await loadCosmeticModel(this.viewer, id, model, texture, this.gone.signal).catch(() => null);
    this.loading.delete(id);
    const key = shelfKey(cosmetic);
    if (built && this.wanted.has(id)) {
      this.loaded.set(id, { model: built, key });
      this.onLoaded();
    } else if (built && this.expected.has(key)) {
      built.takeOff();
      this.undrawn.set(key, built);
      this.onLoaded();
    } else built?.dispose();
  }
}

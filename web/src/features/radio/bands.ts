/** The loudness of eight frequency bands, from 40 Hz to 16 kHz, for the game's visualiser. */
export const BAND_COUNT = 8;
const LOWEST_HZ = 40;
const SPAN = 400;
/** A byte level that counts as full. */
const FULL_LEVEL = 220;

export function computeBands(analyser: AnalyserNode, buffer: Uint8Array<ArrayBuffer>, sampleRate: number): number[] {
  analyser.getByteFrequencyData(buffer);
  const binWidth = sampleRate / 2 / buffer.length;
  return Array.from({ length: BAND_COUNT }, (_, band) => {
    const low = LOWEST_HZ * SPAN ** (band / BAND_COUNT);
    const high = LOWEST_HZ * SPAN ** ((band + 1) / BAND_COUNT);
    const first = Math.max(0, Math.floor(low / binWidth));
    const last = Math.min(buffer.length - 1, Math.max(first, Math.ceil(high / binWidth)));
    let sum = 0;
    for (let bin = first; bin <= last; bin++) sum += buffer[bin] ?? 0;
    return Math.min(1, sum / (last - first + 1) / FULL_LEVEL);
  });
}

/** (volume / 100) squared, times the music's share. */
export function outputLevel(volume: number, mix: number | undefined): number {
  return (volume / 100) ** 2 * (mix ?? 1);
}

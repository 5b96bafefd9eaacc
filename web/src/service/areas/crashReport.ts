/** A crash that a launcher reports by itself, as the service takes it; the stand-in service reads the same record. */
export interface CrashReport {
  signature: string;
  title: string;
  mc: string;
  launcher: string;
  hint: string;
  sample: string;
}

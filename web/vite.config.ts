import { fileURLToPath } from "node:url";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";
import { bundleNotices } from "./bundleNotices.ts";

const here = (path: string) => fileURLToPath(new URL(path, import.meta.url));

export default defineConfig({
  root: here("."),
  plugins: [react(), bundleNotices(here("../node_modules"))],
  resolve: { alias: { "@": here("src") }, dedupe: ["three"] },
  build: {
    outDir: here("../build/web"),
    emptyOutDir: true,
    target: "safari17",
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    chunkSizeWarningLimit: 1000,
  },
});

import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    projects: [
      {
        extends: "web/vite.config.ts",
        test: {
          name: "pages",
          environment: "jsdom",
          globals: true,
          include: ["web/src/**/*.test.{ts,tsx}"],
          setupFiles: ["web/src/testSetup.ts"],
          // Style sheets read as text, as the contrast test reads them; imported ones stay empty.
          css: { include: [/\.css\?raw$/] },
          testTimeout: 20_000,
        },
      },
      { test: { name: "system", include: ["tests/system/**/*.test.ts"], testTimeout: 60_000, hookTimeout: 60_000 } },
      { test: { name: "packaging", include: ["tests/packaging/**/*.test.ts"], testTimeout: 120_000 } },
      {
        test: {
          name: "journeys",
          include: ["tests/journeys/**/*.test.ts"],
          testTimeout: 120_000,
          hookTimeout: 120_000,
        },
      },
    ],
  },
});

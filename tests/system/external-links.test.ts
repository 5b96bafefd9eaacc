import { expect, test } from "vitest";
import { startLauncher } from "../support";

test("a link opens in the browser in the form that was checked, international names included", async () => {
  const launcher = await startLauncher();
  for (const url of ["HTTPS://Müller.DE", "https:faß.de/a b"]) await launcher.call("open_external", { url });
  expect(launcher.desktop("open_url").map(({ url }) => url)).toEqual([
    "https://xn--mller-kva.de/",
    "https://xn--fa-hia.de/a%20b",
  ]);

  const refusals = [
    ["mailto:a@müller.de", "Only HTTP and HTTPS links can be opened externally."],
    ["müller.de", "Invalid URL: relative URL without a base"],
    ["https://xn--mller-kva-.de/", "Invalid URL: invalid international domain name"],
    ["https://a%2F@b.de%2Fc/", "Invalid URL: invalid domain character"],
  ];
  for (const [url, sentence] of refusals) expect(await launcher.failure("open_external", { url })).toBe(sentence);
  expect(launcher.desktop("open_url")).toHaveLength(2);
});

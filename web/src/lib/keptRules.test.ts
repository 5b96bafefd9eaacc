import { expect, test } from "vitest";
import { keptValueClass } from "./keptRules";

const keptRules = () => [...document.head.querySelectorAll("style")].map((sheet) => sheet.textContent).join("");

test("a value gets one kept rule however often it is asked for, and a value that is not plain CSS gets none", () => {
  const gold = keptValueClass("--clan", "#ffb31a");
  expect(keptValueClass("--clan", "#ffb31a")).toBe(gold);
  expect(keptValueClass("--clan", "#4ade80")).not.toBe(gold);
  expect(keptValueClass("--slide-from", "translateX(-279px) scaleX(1.5)")).toBeDefined();
  for (const hostile of ["red; } body { display: none", "url(https://example.com/x.png)", "red /* */"]) {
    expect(keptValueClass("--clan", hostile)).toBeUndefined();
  }
  expect(keptRules()).toBe(
    [
      `:root .${gold} { --clan: #ffb31a; }`,
      ":root .kept-value-1 { --clan: #4ade80; }",
      ":root .kept-value-2 { --slide-from: translateX(-279px) scaleX(1.5); }",
      "",
    ].join("\n"),
  );
});

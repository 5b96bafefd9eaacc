import { render } from "@testing-library/react";
import { expect, it } from "vitest";
import { Sparks } from "./Sparks";

const styleText = () => [...document.head.querySelectorAll("style")].map((style) => style.textContent).join("\n");

it("gives the embers their numbers from the page's stylesheet, never from an inline style", () => {
  const { container, rerender } = render(<Sparks density={3} />);
  const embers = container.querySelectorAll(".art-ember");
  expect(embers).toHaveLength(3);
  expect([...embers].filter((ember) => ember.hasAttribute("style"))).toEqual([]);
  expect(styleText()).toMatch(/\.ember-2 \{ left: [\d.]+%; .*--ember-drift: -?\d+px; \}/);
  expect(styleText()).not.toContain(".ember-3");

  rerender(<Sparks density={5} />);
  expect(styleText()).toContain(".ember-4 {");
  expect(styleText().match(/\.ember-2 \{/g)).toHaveLength(1);
});

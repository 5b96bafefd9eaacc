import { render } from "@testing-library/react";
import { expect, it } from "vitest";
import { Sparks } from "./Sparks";

const styleText = () => [...document.head.querySelectorAll("style")].map((style) => style.textContent).join("\n");

it("gives the embers their numbers from the page's stylesheet, never from an inline style", () => {
  const { container, rerender } = render(<Sparks density={3} />);
  const embers = container.querySelectorAll(".art-ember");
  expect(embers).toHaveLength(3);
  expect([...embers].filter((ember) => ember.hasAttribute("style"))).toEqual([]);
  expect(styleText()).toMatch(/\.ember-2 \{ left: [\d.]+%; --ember-size: [\d.]+px; \}/);
  expect(styleText()).not.toContain(".ember-3");

  rerender(<Sparks density={5} />);
  expect(styleText()).toContain(".ember-4 {");
  expect(styleText().match(/\.ember-2 \{/g)).toHaveLength(1);
});

it("keeps the embers it made for the next showing, and makes them anew only for another density", () => {
  const first = render(<Sparks density={4} />);
  const embers = [...first.container.querySelectorAll(".art-ember")];
  first.unmount();
  expect(embers.every((ember) => !ember.isConnected)).toBe(true);

  const again = render(<Sparks density={4} />);
  const shown = [...again.container.querySelectorAll(".art-ember")];
  expect(shown).toHaveLength(4);
  expect(shown.every((ember, index) => ember === embers[index])).toBe(true);
  again.rerender(<Sparks density={2} />);
  expect(again.container.querySelectorAll(".art-ember")).toHaveLength(2);
  expect(embers.some((ember) => ember.isConnected)).toBe(false);
});

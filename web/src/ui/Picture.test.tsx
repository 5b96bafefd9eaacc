import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { Picture } from "@/ui";

const ICON = "https://cdn.modrinth.com/data/AANobbMI/icon.png";

test("a picture from outside loads through the launcher, and its placeholder stands where it is refused", () => {
  const shown = (src: string) => <Picture src={src} alt="icon" fallback={<span>placeholder</span>} />;
  const { rerender } = render(shown(` ${ICON}`));
  const image = screen.getByRole("img", { name: "icon" });
  expect(image.getAttribute("src")).toBe(`asset://localhost/outside/${encodeURIComponent(ICON)}`);

  // The launcher answers a picture that fails its check with an error.
  fireEvent.error(image);
  expect(screen.queryByRole("img")).toBeNull();
  screen.getByText("placeholder");

  rerender(shown("data:image/png;base64,iVBORw0KGgo="));
  expect(screen.queryByRole("img")).toBeNull();
  screen.getByText("placeholder");
});

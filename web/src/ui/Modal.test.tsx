import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { expect, test } from "vitest";
import { Button, Modal } from "@/ui";

function Opener({ name, children }: { name: string; children?: React.ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <Button onClick={() => setOpen(true)}>{`Open ${name}`}</Button>
      {open && (
        <Modal title={name} onClose={() => setOpen(false)}>
          {children}
        </Modal>
      )}
    </>
  );
}

test("Escape closes only the top dialog, and the focus never leaves the open one", async () => {
  render(
    <Opener name="outer">
      <Opener name="inner" />
    </Opener>,
  );
  await userEvent.click(screen.getByText("Open outer"));
  await userEvent.click(screen.getByText("Open inner"));

  await userEvent.keyboard("{Escape}");
  expect(screen.queryByRole("dialog", { name: "inner" })).toBeNull();
  expect(document.activeElement).toBe(screen.getByText("Open inner"));

  await userEvent.tab();
  expect(document.activeElement).toBe(screen.getByLabelText("Close"));
});

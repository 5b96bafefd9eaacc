import { Copy, Share2 } from "lucide-react";
import { useState, type FormEvent } from "react";
import { copyText, ignore } from "@/lib";
import { Button, IconButton, TextInput } from "@/ui";
import type { Layouts } from "./useLayouts";

const NAME_LENGTH = { min: 3, max: 32 };
const CODE_LENGTH = 6;

function asCode(text: string): string {
  return text
    .toUpperCase()
    .replace(/[^A-Z0-9]/g, "")
    .slice(0, CODE_LENGTH);
}

export function ShareBox({ layouts }: { layouts: Layouts }) {
  const { sharedCode } = layouts;
  const [name, setName] = useState("");

  async function share(event: FormEvent) {
    event.preventDefault();
    if (await layouts.share(name.trim())) setName("");
  }

  return (
    <form className="card content-card" onSubmit={share}>
      <h3>Share your HUD</h3>
      {sharedCode ? (
        <p className="inline layouts-shared">
          <span className="selectable">{`Code ${sharedCode} copied — anyone can use it here or on the website.`}</span>
          <IconButton icon={Copy} label="Copy again" size="xs" onClick={() => copyText(sharedCode).catch(ignore)} />
        </p>
      ) : (
        <p>
          Where your modules are, their size and colors, plus your crosshair and visual tweaks. Never your keys or
          waypoints.
        </p>
      )}
      <footer className="inline">
        <TextInput className="grow" placeholder="Name it" maxLength={NAME_LENGTH.max} value={name} onChange={setName} />
        <Button
          type="submit"
          variant="primary"
          icon={Share2}
          busy={layouts.isBusy("share")}
          disabled={name.trim().length < NAME_LENGTH.min}
        >
          Share
        </Button>
      </footer>
    </form>
  );
}

export function CodeBox({ layouts }: { layouts: Layouts }) {
  const [code, setCode] = useState("");

  function apply(event: FormEvent) {
    event.preventDefault();
    void layouts.apply(code);
  }

  return (
    <form className="card content-card" onSubmit={apply}>
      <h3>Use a code</h3>
      <p>Got a code from a friend or a video? Paste it here.</p>
      <footer className="inline">
        <TextInput
          className="grow layouts-code"
          aria-label="Use a code"
          placeholder="ABC123"
          value={code}
          onChange={(text) => setCode(asCode(text))}
        />
        <Button type="submit" busy={layouts.isBusy(code)} disabled={code.length < CODE_LENGTH || !layouts.canApply}>
          Apply
        </Button>
      </footer>
    </form>
  );
}

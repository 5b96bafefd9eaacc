import type { MouseEvent } from "react";
import { openLink } from "@/state";
import "./markdown.css";

const MARKED_RUN = /(\*\*.+?\*\*|`[^`]+`|\[[^\]]+\]\((?:https?:\/\/|\/)[^)\s]*\))/;
const HEADING = /^(#{2,3})[^\S\n]+([^\n]*)$/;
const BULLET = "- ";

function Link({ run }: { run: string }) {
  const labelEnd = run.indexOf("](");
  const address = run.slice(labelEnd + 2, -1);
  function open(event: MouseEvent) {
    event.preventDefault();
    openLink(address);
  }
  return (
    <a className="link" href={address} draggable={false} onClick={open} onAuxClick={(event) => event.preventDefault()}>
      {run.slice(1, labelEnd)}
    </a>
  );
}

function MarkedRun({ run }: { run: string }) {
  if (run.startsWith("**")) return <strong>{run.slice(2, -2)}</strong>;
  return run.startsWith("`") ? <code>{run.slice(1, -1)}</code> : <Link run={run} />;
}

function Inline({ text }: { text: string }) {
  // Splitting by a captured pattern leaves the matches at the odd places.
  return text.split(MARKED_RUN).map((run, index) => (index % 2 === 1 ? <MarkedRun key={index} run={run} /> : run));
}

function Block({ text }: { text: string }) {
  const [, marks, title = ""] = HEADING.exec(text) ?? [];
  if (marks) {
    const Heading = marks === "##" ? "h3" : "h4";
    return (
      <Heading>
        <Inline text={title} />
      </Heading>
    );
  }
  const lines = text.split("\n");
  if (!lines.every((line) => line.startsWith(BULLET)))
    return (
      <p>
        <Inline text={lines.join(" ")} />
      </p>
    );
  return (
    <ul>
      {lines.map((line, index) => (
        <li key={index}>
          <Inline text={line.slice(BULLET.length)} />
        </li>
      ))}
    </ul>
  );
}

/** Headings, bullet lists, bold, code and links. Built as elements, so that no text can bring markup of its own. */
export function MiniMarkdown({ text }: { text: string }) {
  const blocks = text
    .replace(/\r\n?/g, "\n")
    .split(/\n\s*\n/)
    .map((block) => block.trim())
    .filter(Boolean);
  return (
    <div className="markdown selectable" data-no-i18n>
      {blocks.map((block, index) => (
        <Block key={index} text={block} />
      ))}
    </div>
  );
}

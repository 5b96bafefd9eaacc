// Runs before the page's own scripts. It gives the page `orvelHost`, and supplies what WebKitGTK lacks: drag regions,
// the mouse's side buttons, and the files of a drop or a paste.
(() => {
  const { call, frame } = window.webkit.messageHandlers;
  const CONTROLS = "button, input, select, textarea, a[href], label, [role=button], [contenteditable], [data-no-drag]";
  const BUBBLING = { bubbles: true, cancelable: true, composed: true };
  const PNG = "image/png";
  // The native side takes each piece on its UI thread, which a whole file in one piece would stall.
  const PIECE_LENGTH = 1 << 20;
  let receiver;
  let dragTarget;

  /** A line break ends a message; JSON holds none of its own. */
  function post(message) {
    const line = `${message}\n`;
    for (let start = 0; start < line.length;) {
      const splitsPair = line.codePointAt(start + PIECE_LENGTH - 1) > 0xffff;
      const end = start + PIECE_LENGTH + (splitsPair ? 1 : 0);
      call.postMessage(line.slice(start, end));
      start = end;
    }
  }

  function deliver(lines) {
    for (const line of lines.split("\n")) {
      try {
        receiver?.(line);
      } catch (error) {
        reportError(error);
      }
    }
  }

  const elementAt = ({ clientX, clientY }) => document.elementFromPoint(clientX, clientY) ?? document.documentElement;

  function sideButton(details) {
    const { type, ...mouse } = JSON.parse(details);
    elementAt(mouse).dispatchEvent(new MouseEvent(type, { ...BUBBLING, ...mouse }));
  }

  function transferOf(files) {
    const transfer = new DataTransfer();
    for (const file of files) transfer.items.add(file);
    return transfer;
  }

  /** As in a browser, the page learns only at the drop which files they are. */
  function fireDrag(target, type, init, files = [new File([], "")]) {
    target?.dispatchEvent(new DragEvent(type, { ...BUBBLING, ...init, dataTransfer: transferOf(files) }));
  }

  function dragOver(details) {
    const point = JSON.parse(details);
    const target = elementAt(point);
    if (target !== dragTarget) {
      fireDrag(target, "dragenter", { ...point, relatedTarget: dragTarget });
      fireDrag(dragTarget, "dragleave", { ...point, relatedTarget: target });
      dragTarget = target;
    }
    fireDrag(target, "dragover", point);
  }

  function dragLeave() {
    fireDrag(dragTarget, "dragleave", {});
    dragTarget = undefined;
  }

  async function fetchFile({ address, name, lastModified }) {
    const content = await (await fetch(address)).blob();
    return new File([content], name, { type: content.type, lastModified });
  }

  async function drop(details) {
    const { point, files } = JSON.parse(details);
    const reads = await Promise.allSettled(files.map(fetchFile));
    const readable = reads.filter((read) => read.status === "fulfilled").map((read) => read.value);
    if (readable.length > 0) fireDrag(elementAt(point), "drop", point, readable);
  }

  /** WebKit's own paste event leaves a picture out, so a second one follows with it. */
  async function pastePicture({ target, clipboardData }) {
    if (clipboardData.files.length > 0 || clipboardData.types.includes("text/plain")) return;
    const items = await navigator.clipboard.read();
    const picture = await items.find((item) => item.types.includes(PNG))?.getType(PNG);
    if (!picture) return;
    const file = new File([picture], "image.png", { type: PNG });
    target.dispatchEvent(new ClipboardEvent("paste", { ...BUBBLING, clipboardData: transferOf([file]) }));
  }

  function isOnDragRegion({ button, target }) {
    return button === 0 && target.closest?.(`[data-drag-region], ${CONTROLS}`)?.matches(CONTROLS) === false;
  }

  addEventListener("paste", (event) => event.isTrusted && pastePicture(event), true);
  addEventListener("mousedown", (event) => isOnDragRegion(event) && frame.postMessage("move"), true);
  addEventListener("dblclick", (event) => isOnDragRegion(event) && frame.postMessage("maximize"), true);

  window.orvelHost = Object.freeze({ post, receive: (next) => void (receiver = next) });
  Object.defineProperty(window, "orvelWindow", { value: { deliver, sideButton, dragOver, dragLeave, drop } });
})();

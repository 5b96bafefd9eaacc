import { Download, Upload } from "lucide-react";
import { useState } from "react";
import { offerDownload, pickFiles } from "@/lib";
import { toast, toastError } from "@/state";
import { Button, ConfirmDialog } from "@/ui";
import { pixelsOf, toPng } from "./canvas";
import type { Pixels } from "./Pixels";
import { isCapeSize, seeThroughCount, sheetFrom } from "./template";
import type { Editor } from "./useCapeEditor";

async function readCape(file: File): Promise<Pixels> {
  const image = await createImageBitmap(file);
  if (isCapeSize(image)) return sheetFrom(pixelsOf(image));
  throw new Error(
    `Capes are 64 x 32 pixels (or 128 x 64, 256 x 128, 512 x 256). This one is ${image.width} x ${image.height}.`,
  );
}

async function saveCape(sheet: Pixels) {
  offerDownload(`orvel-cape-${sheet.width}x${sheet.height}.png`, await toPng(sheet));
  toast("Cape exported", `${sheet.width} x ${sheet.height} PNG, ready for any cape mod or resource pack.`);
}

export function FileButtons({ editor: { drawing, edit } }: { editor: Editor }) {
  const [seeThrough, setSeeThrough] = useState(0);

  async function importCape() {
    const [file] = await pickFiles("image/png");
    const sheet = file && (await readCape(file).catch(toastError("That image isn't a cape")));
    if (sheet) edit(() => drawing.replace(sheet));
  }

  function save() {
    setSeeThrough(0);
    saveCape(drawing.sheet).catch(toastError("Couldn't save it"));
  }

  function exportCape() {
    const count = seeThroughCount(drawing.sheet);
    if (count > 0) setSeeThrough(count);
    else save();
  }

  return (
    <div className="cape-files inline">
      <Button icon={Upload} onClick={importCape}>
        Import PNG
      </Button>
      <Button variant="primary" icon={Download} onClick={exportCape}>
        Export PNG
      </Button>
      {seeThrough > 0 && (
        <ConfirmDialog
          title="Export PNG"
          description={`The outside of the cape has ${seeThrough} see-through pixels. Export anyway?`}
          confirmLabel="Export"
          onConfirm={save}
          onCancel={() => setSeeThrough(0)}
        />
      )}
    </div>
  );
}

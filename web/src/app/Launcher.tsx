import { OVERLAYS } from "./overlays";
import { PageArea } from "./PageArea";
import { Rail } from "./Rail";

/** What a signed-in player sees. */
export function Launcher() {
  return (
    <>
      <Rail />
      <PageArea />
      {OVERLAYS.map((Overlay, index) => (
        <Overlay key={index} />
      ))}
    </>
  );
}

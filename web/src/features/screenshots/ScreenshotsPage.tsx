import { Camera, SearchX } from "lucide-react";
import { Empty, PageHead, Skeleton, VirtualGrid } from "@/ui";
import { Lightbox } from "./Lightbox";
import { SelectionBar } from "./SelectionBar";
import { Tile } from "./Tile";
import { Toolbar } from "./Toolbar";
import { useGallery, type Gallery } from "./useGallery";
import "./screenshots.css";

const SKELETONS = 6;
const STAGGERED_TILES = 12;
const STAGGER_MS = 35;

function Grid({ gallery: { shots, shown, selection, toggle, open } }: { gallery: Gallery }) {
  if (shots?.length === 0)
    return <Empty icon={Camera} title="No screenshots yet" text="Press F2 in game, then come back here." />;
  if (shots && shown.length === 0)
    return <Empty icon={SearchX} title="Nothing matches" text="Try another name or clear the search." />;
  if (!shots)
    return (
      <div className="shots-grid">
        <Skeleton count={SKELETONS} />
      </div>
    );
  return (
    <VirtualGrid className="shots-grid" items={shown} keyOf={(shot) => shot.id}>
      {(shot, index) => (
        <Tile
          shot={shot}
          delayMs={Math.min(index, STAGGERED_TILES) * STAGGER_MS}
          selected={selection?.has(shot.id)}
          onPick={selection ? toggle : open}
        />
      )}
    </VirtualGrid>
  );
}

export function ScreenshotsPage() {
  const gallery = useGallery();
  const { shots, shown, selection, openId } = gallery;
  const opened = shown.find(({ id }) => id === openId);
  return (
    <>
      <PageHead
        title="Screenshots"
        description="Everything you take with F2 in game shows up here. Copy one and paste it straight into Discord."
      />
      {shots && shots.length > 0 && <Toolbar shots={shots} gallery={gallery} />}
      {selection && <SelectionBar selection={selection} gallery={gallery} />}
      <Grid gallery={gallery} />
      {opened && <Lightbox shot={opened} gallery={gallery} />}
    </>
  );
}

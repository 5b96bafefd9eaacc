import { Play, Sparkles } from "lucide-react";
import { useState } from "react";
import { readTrailer, type Cosmetic } from "@/service";
import { useLoad } from "@/state";
import { usePicture } from "@/lib";
import { Button, Card, Modal, Picture } from "@/ui";

const COLLECTION = "Orvel Eclipse";
const PICTURES = 4;

export function CollectionCard({ catalog, onBrowse }: { catalog: Cosmetic[]; onBrowse(collection: string): void }) {
  const trailer = useLoad(readTrailer).data;
  const eclipsePoster = usePicture(trailer?.eclipsePoster);
  const poster = usePicture(trailer?.poster);
  const [watching, setWatching] = useState(false);
  const items = catalog.filter(({ collection }) => collection === COLLECTION);
  if (items.length === 0) return null;

  return (
    <Card className="store-collection">
      <div className="store-collection-media">
        {trailer?.eclipse ? (
          <video src={trailer.eclipse} poster={eclipsePoster} preload="auto" muted loop autoPlay playsInline />
        ) : (
          items.slice(0, PICTURES).map(({ id, preview }) => <Picture key={id} src={preview} />)
        )}
      </div>
      <div className="stack">
        <div className="eyebrow inline">
          <Sparkles size={13} />
          New collection
        </div>
        <h2 data-no-i18n>
          Orvel <em>Eclipse</em>
        </h2>
        <p>
          {`${items.length} animated cosmetics: crowns under an eclipsed sun, a little dragon that flaps beside you, wings with a corona of light and two orbiting suns.`}
        </p>
        <div className="inline">
          <Button variant="primary" onClick={() => onBrowse(COLLECTION)}>
            See the collection
          </Button>
          {trailer?.short && (
            <Button icon={Play} onClick={() => setWatching(true)}>
              Watch the trailer
            </Button>
          )}
        </div>
      </div>
      {watching && trailer && (
        <Modal label={COLLECTION} className="store-trailer" width={1180} onClose={() => setWatching(false)}>
          <video src={trailer.main || trailer.short} poster={poster} controls autoPlay playsInline />
        </Modal>
      )}
    </Card>
  );
}

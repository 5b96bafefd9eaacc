import emblemUrl from "@/assets/emblem.svg";

/** The Orvel mark. It is decoration: the text beside it says what it stands for. */
export function Emblem({ size = 24, className }: { size?: number; className?: string }) {
  return <img className={className} src={emblemUrl} width={size} height={size} alt="" draggable={false} />;
}

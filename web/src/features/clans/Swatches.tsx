interface SwatchesProps {
  colors: string[];
  value: string;
  onChange(color: string): void;
}

export function Swatches({ colors, value, onChange }: SwatchesProps) {
  return (
    <div role="radiogroup" aria-label="Color" className="clan-swatches">
      {colors.map((color) => (
        <button
          key={color}
          type="button"
          role="radio"
          aria-label={color}
          aria-checked={color === value}
          style={{ color }}
          onClick={() => onChange(color)}
        />
      ))}
    </div>
  );
}

interface Pixels {
  /** Top to bottom; a letter without a colour is empty. */
  rows: string[];
  colours: Record<string, string>;
}

const SPRITES = {
  sword: {
    rows: ["......LW", ".....LWL", "....LWL.", "...LWL..", "G.LWL...", ".GDL....", "..GG....", ".G..G..."],
    colours: { L: "#9ee7ff", W: "#e9fbff", G: "#6b3f1f", D: "#3b2412" },
  },
  pick: {
    rows: [".LLLLL..", "L.....LD", ".....D..", "....D...", "...D....", "..D.....", ".D......", "D......."],
    colours: { L: "#c7d2fe", D: "#7a4a24" },
  },
  key: {
    rows: ["..OOO...", ".O...O..", ".O...O..", "..OOO...", "...O....", "...OO...", "...O....", "...OO..."],
    colours: { O: "#f6c26b" },
  },
  blossom: {
    rows: ["..P.....", ".PWP....", "..P...P.", ".....PWP", "..P...P.", ".PWP....", "..P.....", "........"],
    colours: { P: "#ffb3d9", W: "#fff4fa" },
  },
} satisfies Record<string, Pixels>;

/** A square pixel drawing inside an SVG. */
export function Sprite({ name, x, y, size }: { name: keyof typeof SPRITES; x: number; y: number; size: number }) {
  const { rows, colours }: Pixels = SPRITES[name];
  return (
    <g transform={`translate(${x} ${y}) scale(${size / rows.length})`}>
      {rows.flatMap((letters, row) =>
        [...letters].map(
          (letter, column) =>
            colours[letter] && (
              <rect key={`${row} ${column}`} x={column} y={row} width="1" height="1" fill={colours[letter]} />
            ),
        ),
      )}
    </g>
  );
}

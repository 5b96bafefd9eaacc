import { pointsBetween, toRgba, TRANSPARENT, type Pixels, type Point } from "./Pixels";
import { atFactor, factorOf } from "./template";

const MAX_UNDO_STEPS = 60;

export type Tool = "pencil" | "eraser" | "fill" | "picker" | "line" | "rect";

export interface Brush {
  tool: Tool;
  colour: string;
  opacity: number;
  size: number;
}

interface Stroke {
  brush: Brush;
  /** Where a shape began, or how far a freehand line has come. */
  anchor: Point;
  before: Pixels;
}

const isFreehand = ({ tool }: Brush) => tool === "pencil" || tool === "eraser";

/** The picture that is being painted, with its history. */
export class Drawing {
  private undoSteps: Pixels[] = [];
  private redoSteps: Pixels[] = [];
  private stroke?: Stroke;

  constructor(public sheet: Pixels) {}

  get canUndo(): boolean {
    return this.undoSteps.length > 0;
  }

  get canRedo(): boolean {
    return this.redoSteps.length > 0;
  }

  get stroking(): boolean {
    return this.stroke !== undefined;
  }

  press(point: Point, brush: Brush): void {
    const before = this.sheet;
    this.replace(before.copy());
    if (brush.tool === "fill") return this.sheet.flood(point, toRgba(brush.colour, brush.opacity));
    this.stroke = { brush, anchor: point, before };
    if (isFreehand(brush)) this.line(point, point, brush);
  }

  drag(point: Point): void {
    if (!this.stroke) return;
    const { brush, anchor, before } = this.stroke;
    if (isFreehand(brush)) this.stroke.anchor = point;
    else this.sheet = before.copy();
    if (brush.tool === "rect") this.rectangle(anchor, point, brush);
    else this.line(anchor, point, brush);
  }

  release(): void {
    this.stroke = undefined;
  }

  undo(): void {
    this.travel(this.undoSteps, this.redoSteps);
  }

  redo(): void {
    this.travel(this.redoSteps, this.undoSteps);
  }

  /** Keeps the picture, scaled, and forgets the history. */
  setFactor(factor: number): void {
    if (factor === factorOf(this.sheet)) return;
    this.sheet = atFactor(this.sheet, factor);
    this.undoSteps = [];
    this.redoSteps = [];
  }

  /** Shows another picture, as a step that can be undone. */
  replace(sheet: Pixels): void {
    this.setFactor(factorOf(sheet));
    this.undoSteps = [...this.undoSteps, this.sheet].slice(-MAX_UNDO_STEPS);
    this.redoSteps = [];
    this.sheet = sheet;
  }

  private travel(from: Pixels[], to: Pixels[]): void {
    const sheet = from.pop();
    if (!sheet) return;
    this.release();
    to.push(this.sheet);
    this.sheet = sheet;
  }

  private line(from: Point, to: Point, brush: Brush): void {
    const size = isFreehand(brush) ? brush.size : 1;
    const reach = Math.floor((size - 1) / 2);
    const colour = brush.tool === "eraser" ? TRANSPARENT : toRgba(brush.colour, brush.opacity);
    for (const { x, y } of pointsBetween(from, to)) {
      this.sheet.fill({ x: x - reach, y: y - reach, width: size, height: size }, colour);
    }
  }

  private rectangle(from: Point, to: Point, brush: Brush): void {
    const otherCorners = [
      { x: from.x, y: to.y },
      { x: to.x, y: from.y },
    ];
    for (const corner of otherCorners) {
      this.line(from, corner, brush);
      this.line(corner, to, brush);
    }
  }
}

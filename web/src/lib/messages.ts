/**
 * The door of a service's messages. Each type of message has a shape; a message is checked against it once, here,
 * and one of the wrong shape is dropped and logged, so that nothing behind the door ever keeps it. What passes is
 * only what the shape names: fields it does not know are left out.
 */
import * as v from "valibot";

/** The shape of each type of message, by type. */
export type MessageShapes = Record<string, v.GenericSchema>;

/** What to do with each type of message, which receives it in its shape. */
export type MessageHandlers<Shapes extends MessageShapes> = {
  [Type in keyof Shapes]: (message: v.InferOutput<Shapes[Type]>) => void;
};

export interface MessageTable<Shapes extends MessageShapes> {
  shapes: Shapes;
  handlers: MessageHandlers<Shapes>;
}

/** Ties the handlers to their shapes, so that TypeScript refuses a type without both. */
export function messageTable<Shapes extends MessageShapes>(
  shapes: Shapes,
  handlers: MessageHandlers<Shapes>,
): MessageTable<Shapes> {
  return { shapes, handlers };
}

function describeIssues(issues: readonly v.BaseIssue<unknown>[]) {
  return issues.map((issue) => `${v.getDotPath(issue) ?? "message"}: ${issue.message}`).join("; ");
}

/** Hands a message to the handler of its `type` once it has that type's shape. Types without one are ignored. */
export function dispatchMessage<Shapes extends MessageShapes>(
  { shapes, handlers }: MessageTable<Shapes>,
  message: { type: unknown },
) {
  const type = message.type;
  if (typeof type !== "string" || !Object.hasOwn(shapes, type)) return;
  const known = type as keyof Shapes & string;
  const shape = shapes[known];
  if (!shape) return;
  const checked = v.safeParse(shape, message);
  if (!checked.success) {
    console.warn(`[message dropped] "${known}" has the wrong shape:`, describeIssues(checked.issues));
    return;
  }
  handlers[known](checked.output);
}

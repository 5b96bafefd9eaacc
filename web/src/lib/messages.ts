/** What to do with each type of message. `Messages` maps a type to its fields. */
export type MessageHandlers<Messages> = { [Type in keyof Messages]: (message: Messages[Type]) => void };

/** Hands a message to the handler of its `type`. Types without one are ignored. */
export function dispatchMessage<Messages>(handlers: MessageHandlers<Messages>, message: { type: string }) {
  if (!Object.hasOwn(handlers, message.type)) return;
  const type = message.type as keyof Messages;
  handlers[type](message as Messages[typeof type]);
}

import { useState } from "react";
import { errorMessage } from "@/lib";
import { serviceApi, type AssistantMessage, type HandOver, type Ticket } from "@/service";
import { toast } from "@/state";
import { handOverTopic } from "./ticketText";

/** The conversation with the assistant, and handing it over to a person as a ticket. */
export function useAssistant(onCreated: (ticket: Ticket) => void, onEmptyHandOver: () => void) {
  const [messages, setMessages] = useState<AssistantMessage[]>([]);
  const [input, setInput] = useState("");
  const [waiting, setWaiting] = useState(false);
  const [proposal, setProposal] = useState<HandOver | null>(null);
  const [handingOver, setHandingOver] = useState(false);

  async function send() {
    const text = input.trim();
    if (!text || waiting) return;
    const before = messages;
    const asked: AssistantMessage[] = [...before, { role: "user", content: text }];
    setMessages(asked);
    setInput("");
    setWaiting(true);
    try {
      const { reply, escalate } = await serviceApi.assistant(asked);
      setMessages([...asked, { role: "assistant", content: reply }]);
      if (escalate) setProposal(escalate);
    } catch (error) {
      toast("The assistant couldn't answer", errorMessage(error), "error");
      setMessages(before);
      setInput(text);
    } finally {
      setWaiting(false);
    }
  }

  async function handOver(note: string) {
    if (messages.length === 0) return onEmptyHandOver();
    const { category, subject } = handOverTopic(messages, proposal);
    setHandingOver(true);
    try {
      const { ticket } = await serviceApi.escalate(category, subject, note.trim(), messages);
      toast(
        `Ticket #${ticket.number} opened`,
        "A staff member will take it from here. The conversation is in the ticket.",
      );
      onCreated(ticket);
    } catch (error) {
      toast("Couldn't open the ticket", errorMessage(error), "error");
    } finally {
      setHandingOver(false);
    }
  }

  return { messages, input, setInput, waiting, proposal, handingOver, send, handOver };
}

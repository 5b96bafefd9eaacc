import { Plus } from "lucide-react";
import { useEffect, useState } from "react";
import { usePageEvent } from "@/lib";
import { serviceApi, type Ticket } from "@/service";
import { appStore, useLoad } from "@/state";
import { Button, PageHead } from "@/ui";
import { NewTicketForm } from "./NewTicketForm";
import { SupportAssistant } from "./SupportAssistant";
import { TicketList } from "./TicketList";
import { TicketView } from "./TicketView";
import { Welcome } from "./Welcome";
import "./support.css";

/** Nothing open, the assistant, the new-ticket form, or a ticket by its number. */
export type SupportView = null | "assistant" | "new" | number;

function useTickets() {
  const list = useLoad(serviceApi.tickets, { failure: "Couldn't load your tickets" });
  usePageEvent("orvel:ticket", () => void list.reload());
  const tickets = list.data?.tickets ?? (list.error === undefined ? null : []);
  return { tickets, reload: list.reload };
}

/** Talking to the Orvel team: the player's tickets, and a way to open a new one. */
export function SupportPage() {
  const { tickets, reload } = useTickets();
  const [view, setView] = useState<SupportView>(() => appStore.getState().openTicket);
  const assistant = useLoad(serviceApi.assistantStatus).data?.enabled === true;
  const startTicket = () => setView(assistant ? "assistant" : "new");
  const opened = (ticket: Ticket) => {
    void reload();
    setView(ticket.number);
  };

  useEffect(() => {
    appStore.setState({ shownTicket: typeof view === "number" ? view : null });
    return () => appStore.setState({ shownTicket: null });
  }, [view]);

  useEffect(() => {
    appStore.setState({ ticketBadge: 0, openTicket: null });
    // Another part of the launcher can ask for a ticket while the page is open, too.
    return appStore.subscribe(({ openTicket }) => {
      if (openTicket === null) return;
      setView(openTicket);
      appStore.setState({ openTicket: null });
    });
  }, []);

  return (
    <>
      <PageHead
        title="Support"
        description="Talk to the Orvel team without leaving the launcher. You get a notification here when someone replies."
      >
        <Button variant="primary" icon={Plus} onClick={startTicket} data-action="new-ticket">
          New ticket
        </Button>
      </PageHead>
      <div className="sp-layout">
        <nav className="sp-list card" aria-label="Your tickets">
          <TicketList tickets={tickets} open={typeof view === "number" ? view : null} onOpen={setView} />
        </nav>
        <div className="sp-main card">
          {view === "assistant" && (
            <SupportAssistant onCreated={opened} onSkip={() => setView("new")} onBack={() => setView(null)} />
          )}
          {view === "new" && <NewTicketForm onCreated={opened} onCancel={() => setView(null)} />}
          {typeof view === "number" && (
            <TicketView key={view} number={view} onChanged={() => void reload()} onBack={() => setView(null)} />
          )}
          {view === null && <Welcome onStart={startTicket} />}
        </div>
      </div>
    </>
  );
}

import { TriangleAlert } from "lucide-react";
import { Component, type ReactNode } from "react";
import { errorMessage } from "@/lib";
import { Button } from "./Button";
import { Empty } from "./feedback";
import { Card } from "./layout";

/** Keeps a page's render error from taking the whole launcher down. Key it by route, so that leaving clears it. */
export class PageErrorBoundary extends Component<{ children: ReactNode }, { message: string | null }> {
  state = { message: null };

  static getDerivedStateFromError(error: unknown) {
    return { message: errorMessage(error) };
  }

  componentDidCatch(error: unknown) {
    console.error("[page error]", error);
  }

  render() {
    if (this.state.message === null) return this.props.children;
    return (
      <Card padded role="alert">
        <Empty
          icon={TriangleAlert}
          title="This page hit a snag"
          text="Something went wrong while showing it. The rest of the launcher still works."
        >
          <code>{this.state.message}</code>
          <Button onClick={() => this.setState({ message: null })}>Try again</Button>
        </Empty>
      </Card>
    );
  }
}

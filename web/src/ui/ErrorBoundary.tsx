import { Component, type ReactNode } from "react";
import { errorMessage } from "@/lib";

interface ErrorBoundaryProps {
  children: ReactNode;
  /** What it guards, for the log. */
  what: string;
  /** Drawn in place of the children, with the error's text and a way to draw them again. */
  fallback: (message: string, retry: () => void) => ReactNode;
}

/** Keeps a render error of its children from taking anything beyond them down. */
export class ErrorBoundary extends Component<ErrorBoundaryProps, { message: string | null }> {
  state = { message: null };

  static getDerivedStateFromError(error: unknown) {
    return { message: errorMessage(error) };
  }

  componentDidCatch(error: unknown) {
    console.error(`[${this.props.what} error]`, error);
  }

  render() {
    const { message } = this.state;
    if (message === null) return this.props.children;
    return this.props.fallback(message, () => this.setState({ message: null }));
  }
}

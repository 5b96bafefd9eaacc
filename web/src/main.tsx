// First, so that the features' styles come after the shared ones and can override them.
import "@/ui/styles/index.css";
import { start } from "@/app/start";

void start();

export { SetupWizard } from "./SetupWizard";

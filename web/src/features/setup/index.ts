export { SetupWizard } from "./SetupWizard";
export { isSetupDone } from "./facts";

import type { Sandbox } from "../../core";
import { mojang } from ".";
import { versionMetadata } from "./metadata";

/** A logging configuration of the kind that versions name, whose console writes each event as XML. */
export const XML_CONSOLE_CONFIG = `<?xml version="1.0" encoding="UTF-8"?>
<Configuration status="WARN">
  <Appenders>
    <Console name="SysOut" target="SYSTEM_OUT"><LegacyXMLLayout /></Console>
  </Appenders>
  <Loggers><Root level="info"><AppenderRef ref="SysOut"/></Root></Loggers>
</Configuration>
`;

/** Publishes the version again with that configuration under `logging`, so that its game writes an XML console. */
export function publishWithXmlConsole(sandbox: Sandbox, version: string): void {
  const store = sandbox.state(mojang);
  const logging = store.logging("client-1.12.xml", XML_CONSOLE_CONFIG);
  store.version(Object.assign(versionMetadata(store, version), { logging }));
}

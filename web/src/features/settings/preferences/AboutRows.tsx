import { Copy } from "lucide-react";
import { copyWithToast } from "@/state";
import { ButtonRow, UNKNOWN, type Facts } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

function debugInfo({ settings, info, system }: Facts): string {
  const lines = [
    `Orvel Launcher ${info?.version ?? "?"}`,
    system && `${system.electron} ${system.chrome}`,
    system && `System ${system.os} ${system.arch}`,
    system?.cpu && `CPU ${system.cpu} (${system.cores} threads) · RAM ${system.ramGb} GB`,
    system?.gpu && `GPU ${system.gpu}`,
    `Memory ${settings.memoryMb} MB · Java ${settings.javaPath || "bundled"}`,
  ];
  return lines.filter(Boolean).join("\n");
}

export function AboutRows(facts: Facts) {
  const { info, system } = facts;
  const figures = {
    Launcher: info?.version ?? UNKNOWN,
    System: system ? `${system.os} (${system.arch})` : UNKNOWN,
    Runtime: system ? `${system.electron} ${system.chrome}` : UNKNOWN,
    Processor: system?.cpu,
    Graphics: system?.gpu,
    Memory: system?.ramGb && `${system.ramGb} GB`,
  };
  const known = Object.entries(figures).filter(([, value]) => value);
  return (
    <>
      <dl className="row settings-about">
        {known.map(([label, value]) => (
          <div key={label}>
            <dt className="muted">{label}</dt>
            <dd className="selectable" data-no-i18n>
              {value}
            </dd>
          </div>
        ))}
      </dl>
      <ButtonRow
        title={SETTINGS_CARDS.about.rows.copyDebugInfo.title}
        hint={SETTINGS_CARDS.about.rows.copyDebugInfo.hint}
        icon={Copy}
        onClick={() => copyWithToast(debugInfo(facts), "Debug info copied", "Paste it in your ticket.")}
      >
        Copy
      </ButtonRow>
    </>
  );
}

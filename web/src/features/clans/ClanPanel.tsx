import { useEffect } from "react";
import { ClanOverview } from "./ClanOverview";
import { loadClan, useClan } from "./clanStore";
import { StartClan } from "./StartClan";
import "./clans.css";

export function ClanPanel() {
  const data = useClan((state) => state.data);
  useEffect(() => void loadClan(), []);
  if (!data) return null;
  const { clan, role, colors } = data;
  return (
    <div className="clan">
      {clan ? <ClanOverview clan={clan} role={role ?? "MEMBER"} colors={colors} /> : <StartClan colors={colors} />}
    </div>
  );
}

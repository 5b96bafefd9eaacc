import { useState } from "react";
import { notifyPreferences } from "@/state";
import { Checkbox } from "@/ui";
import { OptionDropdown } from "./OptionDropdown";
import { saveSocialSettings } from "./store/friends";
import { useFriends } from "./store/friendsStore";
import { DEFAULT_AWAY_AFTER_MIN } from "./store/idleReporter";

const AWAY_OPTIONS = [0, 5, 10, 15, 30, 60].map((value) => ({ value, label: value ? `${value} min idle` : "Never" }));

function PreviewsCheckbox() {
  const [previews, setPreviews] = useState(notifyPreferences.previews.get);
  function change(on: boolean) {
    notifyPreferences.previews.set(on);
    setPreviews(on);
  }
  return (
    <div title="Off: notifications only say who wrote, not what (good for streaming or a shared screen)">
      <Checkbox checked={previews} onChange={change}>
        Show message text in notifications
      </Checkbox>
    </div>
  );
}

export function SocialSettingsBlock() {
  const settings = useFriends((state) => state.settings);
  return (
    <div className="fr-settings">
      <Checkbox checked={settings.shareServer} onChange={(shareServer) => saveSocialSettings({ shareServer })}>
        Show friends which server I'm on
      </Checkbox>
      <Checkbox
        checked={settings.friendRequests !== "NOBODY"}
        onChange={(on) => saveSocialSettings({ friendRequests: on ? "EVERYONE" : "NOBODY" })}
      >
        Accept new friend requests
      </Checkbox>
      <div title="Off: friends don't see when you read their messages, and you don't see when they read yours">
        <Checkbox
          checked={settings.readReceipts !== false}
          onChange={(readReceipts) => saveSocialSettings({ readReceipts })}
        >
          Read receipts
        </Checkbox>
      </div>
      <Checkbox
        checked={settings.serverInvites !== "NOBODY"}
        onChange={(on) => saveSocialSettings({ serverInvites: on ? "FRIENDS" : "NOBODY" })}
      >
        Friends can invite me to their server
      </Checkbox>
      <PreviewsCheckbox />
      <OptionDropdown
        label="Show me as Away after"
        options={AWAY_OPTIONS}
        value={settings.awayAfterMin ?? DEFAULT_AWAY_AFTER_MIN}
        onChange={(awayAfterMin) => saveSocialSettings({ awayAfterMin })}
      />
    </div>
  );
}

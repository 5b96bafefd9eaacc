import { playerHeadUrl } from "@/service";
import type { NoticeContent } from "@/state";
import { classes, usePictureBackground } from "@/ui";
import { categoryOf } from "./categories";
import "./notice.css";

/** A background, since an image that fails to load would show the engine's broken-picture mark. */
function NoticeHead({ uuid }: { uuid: string }) {
  return <span className="notice-head" style={usePictureBackground(playerHeadUrl(uuid))} />;
}

function NoticeIcon({ cat, uuid }: Pick<NoticeContent, "cat" | "uuid">) {
  const { icon: Icon } = categoryOf(cat);
  return (
    <span className={classes("notice-icon", uuid && "with-head")}>
      {uuid && <NoticeHead uuid={uuid} />}
      <span className="notice-symbol">
        <Icon size={uuid ? 10 : 17} />
      </span>
    </span>
  );
}

type Summary = Pick<NoticeContent, "title" | "body" | "count" | "cat" | "uuid">;

/** A notice's icon, title and body, as both a toast and an inbox entry show them. */
export function NoticeSummary({ notice: { title, body, count, cat, uuid } }: { notice: Summary }) {
  const sensitive = categoryOf(cat).social && "sensitive";
  return (
    <>
      <NoticeIcon cat={cat} uuid={uuid} />
      <span className={classes("notice-text grow", sensitive)}>
        <strong>
          {title}
          {count > 1 && <span className="notice-count">{`×${count}`}</span>}
        </strong>
        {body && <span className="notice-body">{body}</span>}
      </span>
    </>
  );
}

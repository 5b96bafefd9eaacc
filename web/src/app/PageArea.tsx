import { memo, Suspense, useDeferredValue, useLayoutEffect, useRef } from "react";
import { MaintenanceBanner } from "@/features/home";
import { go, railItemOf, routeLabel, useApp, type Route } from "@/state";
import { PageErrorBoundary, Spinner, Tabs } from "@/ui";
import { PAGES } from "./routes";

function SectionTabs({ route }: { route: Route }) {
  const item = railItemOf(route);
  if (!item?.tabs) return null;
  const options = item.tabs.map((tab) => ({ value: tab.route, label: tab.label }));
  return <Tabs className="section-tabs" label={item.label} options={options} value={route} onChange={go} />;
}

const LOADING = (
  <div className="page-loading">
    <Spinner />
  </div>
);

/** Memoised: while the next page renders, the one it replaces stays as it is rather than rendering again. */
const ShownPage = memo(function ShownPage({ route }: { route: Route }) {
  const Page = PAGES[route];
  return (
    <PageErrorBoundary key={route}>
      <div className="page">{Page && <Page />}</div>
    </PageErrorBoundary>
  );
});

export function PageArea() {
  const chosen = useApp((state) => state.route);
  const route = useDeferredValue(chosen);
  const area = useRef<HTMLElement>(null);
  const scrolledFor = useRef(route);

  // Each page starts at its top. A page area that has just mounted is there already, and setting it anyway would lay
  // out the whole launcher in the middle of its first commit, before the frame that lays it out again.
  useLayoutEffect(() => {
    if (scrolledFor.current === route) return;
    scrolledFor.current = route;
    if (area.current) area.current.scrollTop = 0;
  }, [route]);

  return (
    <main ref={area} className="page-area" aria-label={routeLabel(route)}>
      <div className="page-column">
        <MaintenanceBanner placement="global" />
        <SectionTabs route={chosen} />
        {/* Outside the page's own boundary, so that a page loaded on first use is shown in place of the one before. */}
        <Suspense fallback={LOADING}>
          <ShownPage route={route} />
        </Suspense>
      </div>
    </main>
  );
}

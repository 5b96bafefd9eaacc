import { render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fakeHost, type FakeHost } from "@/bridge/testing";
import { setLanguage, startLanguage, translate } from "./language";
import { named } from "./named";
import { createTranslator } from "./table";

const TABLE = vi.hoisted(() =>
  [
    "# Comment\tComentario",
    "Versions\tPrimera",
    "Versions\tVersiones",
    " Send to support \tEnviar a soporte",
    "Play {}\tJugar {}",
    "Play on {}\tJugar en {}",
    "{} (of {})?\t¿{} (de {})?",
    "Off\tNo",
    "Update\tActualizar",
    "news|Update\tActualización",
  ].join("\r\n"),
);

vi.mock("./tables", () => ({ loadTable: async () => TABLE }));

test.each([
  ["  Send to support ", "  Enviar a soporte "],
  ["Versions", "Versiones"],
  ["VERSIONS", "VERSIONES"],
  ["OFF", "OFF"],
  ["Play 1.8.9", "Jugar 1.8.9"],
  ["Play on Versions", "Jugar en Versiones"],
  ["a\nb $& (of {})?", "¿a\nb $& (de {})?"],
  ["# Comment", "# Comment"],
  // Names that somebody chose stay as they are, whole, also where they hold the words around their slot.
  [named("Versions"), named("Versions")],
  [`Play on ${named("Play on Versions")}`, `Jugar en ${named("Play on Versions")}`],
  [`${named("a (of b)")} (of ${named("Off")})?`, `¿${named("a (of b)")} (de ${named("Off")})?`],
])("%j is translated as %j", (english, expected) => {
  expect(createTranslator(TABLE, () => {})(english)).toBe(expected);
});

describe("the document", () => {
  let host: FakeHost;
  beforeEach(() => {
    localStorage.clear();
    host = fakeHost();
  });
  afterEach(() => setLanguage("en"));

  test("follows re-renders and switches back to English", async () => {
    const button = (text: string) => <button title={text}>{text}</button>;
    const shown = () => [screen.getByRole("button").textContent, screen.getByRole("button").title];
    await setLanguage("es");

    const { rerender } = render(button("Versions"));
    await waitFor(() => expect(shown()).toEqual(["Versiones", "Versiones"]));
    rerender(button("Play 1.21"));
    await waitFor(() => expect(shown()).toEqual(["Jugar 1.21", "Jugar 1.21"]));

    await setLanguage("en");
    expect(shown()).toEqual(["Play 1.21", "Play 1.21"]);
  });

  test("keeps player data as it is, and lists the texts that have no translation", async () => {
    const { container } = render(
      <>
        <p data-no-i18n title="Versions">
          <b>Versions</b>
        </p>
        <textarea placeholder="Versions" defaultValue="Versions" />
        <i>Unheard of</i>
        <i>42</i>
      </>,
    );
    localStorage.setItem("orvel.language", "es");
    await startLanguage();

    expect(container.textContent).toBe("VersionsVersionsUnheard of42");
    expect(container.querySelector("p")?.title).toBe("Versions");
    expect(container.querySelector("textarea")?.placeholder).toBe("Versiones");
    expect(window.__i18nMissing()).toEqual(["Unheard of"]);
  });

  test("gives a text inside a context the row of that sense, and every other text the plain row", async () => {
    const { container } = render(
      <>
        <span data-i18n-context="news">
          <b>Update</b>
          <i title="Update">Versions</i>
        </span>
        <button>Update</button>
        <b data-i18n-context="store">Update</b>
      </>,
    );
    await setLanguage("es");
    expect([...container.querySelectorAll("b, i, button")].map((node) => node.textContent)).toEqual([
      "Actualización",
      "Versiones",
      "Actualizar",
      "Actualizar",
    ]);
    expect(container.querySelector("i")?.title).toBe("Actualización");
  });

  test.each([
    ["PT-br", "pt"],
    ["it-IT", "en"],
    ["C", "en"],
  ])("takes the system language %s as %s", async (system, language) => {
    vi.spyOn(navigator, "language", "get").mockReturnValue(system);
    await startLanguage();
    expect([document.documentElement.lang, host.settings.uiLanguage]).toEqual([language, language]);
  });

  test("keeps the last choice when an earlier table arrives late", async () => {
    await Promise.all([setLanguage("es"), setLanguage("en")]);
    expect(translate("Versions")).toBe("Versions");
  });
});

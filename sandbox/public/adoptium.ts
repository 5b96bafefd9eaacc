import { defineService, found, redirect, Refusal, type Request } from "../core";
import { sha256 } from "../make/digest";
import { machineJava } from "../make/java";
import { tarGz } from "../make/tar";

const API = "https://api.adoptium.net/v3/assets";
const RELEASES = "https://github.com/adoptium";
const STORAGE = "https://release-assets.githubusercontent.com/adoptium";

/** Passes for Java `major` when asked for its version, and otherwise is the machine's own JVM. */
function javaScript(major: number, version: string): string {
  const machine = machineJava();
  // Options that are right for the wanted Java may be unknown to the real one.
  const leniency = machine.major === major ? "" : "-XX:+IgnoreUnrecognizedVMOptions";
  return `#!/bin/sh
if [ "$*" = "-version" ]; then
  echo 'openjdk version "${version}"' >&2
  exit 0
fi
exec '${machine.executable}' ${leniency} -Dsandbox.java.major=${major} "$@"
`;
}

function runtimeArchive(major: number): Buffer {
  const version = major === 8 ? "1.8.0_462" : `${major}.0.1`;
  const top = `jdk-${version}-jre`;
  return tarGz([
    { name: `${top}/bin/java`, content: javaScript(major, version), mode: 0o755 },
    { name: `${top}/release`, content: `JAVA_VERSION="${version}"\n` },
    { name: `${top}/legal/java.base/LICENSE`, content: "A stand-in for a Java runtime.\n" },
    { name: `${top}/legal/java.xml/LICENSE`, linkTo: "../java.base/LICENSE" },
  ]);
}

/** Java runtimes for Linux. Put an archive in `archives`, under its major or its release name, to have it served. */
export const adoptium = defineService({
  state: () => ({ archives: new Map<string, Buffer>() }),
  routes(on, state) {
    function binaryFor(request: Request<object>, release: string) {
      if (request.query.get("os") !== "linux") throw new Refusal(404, "No releases match the request.");
      const archive = state().archives.get(release) ?? runtimeArchive(parseInt(release));
      state().archives.set(release, archive);
      const name = `OpenJDK${release}U-jre_x64_linux_hotspot.tar.gz`;
      const link = `${RELEASES}/${release}/${name}`;
      return { image_type: "jre", package: { checksum: sha256(archive), link, name, size: archive.length } };
    }

    on.get(`${API}/latest/:major/hotspot`, (request) => [{ binary: binaryFor(request, request.params.major) }]);
    on.get(`${API}/version/:release`, (request) => [{ binaries: [binaryFor(request, request.params.release)] }]);
    on.get(`${RELEASES}/:release/:name`, ({ params }) => redirect(`${STORAGE}/${params.release}`));
    on.get(`${STORAGE}/:release`, ({ params }) => found(state().archives.get(params.release)));
  },
});

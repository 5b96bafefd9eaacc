# Shared by the scripts: installs what is missing, and builds. Sourcing it moves to the repository's root.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The packages that packages.txt lists under the given groups.
packages_of() {
  local groups=" $* " group='' first rest
  while read -r first rest; do
    if [[ $first == '['* ]]; then
      group=${first//[][]/}
    elif [[ $groups != *" $group "* || $first == '#'* ]]; then
      continue
    elif [[ $first == *'?' ]]; then
      command -v "${first%'?'}" >/dev/null || echo "$rest"
    else
      echo "$first $rest"
    fi
  done <scripts/lib/packages.txt
}

install_debian_packages() {
  local package installed missing=()
  if ! command -v apt-get >/dev/null; then
    echo "This is no Debian system: see scripts/lib/packages.txt for what must be installed." >&2
    return
  fi
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
  for package in $(packages_of "$@"); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_npm_packages() {
  local stamp=node_modules/.installed-from
  if ! node -e 'const [major, minor] = process.versions.node.split(".").map(Number); process.exit(+(major * 100 + minor < 2019))'; then
    echo "Node.js 20.19 or newer is needed; this is $(node --version)." >&2
    return 1
  fi
  cmp -s package-lock.json $stamp && return
  npm ci --loglevel=error
  cp --remove-destination package-lock.json $stamp
}

# install_packages [test]: what building and running need and, if asked, what the tests need.
install_packages() {
  install_debian_packages build run "$@"
  install_npm_packages
}

# PRESET=asan, tsan or fuzz builds into that preset's own folder, and the tests run what is built there.
BUILD_DIR=build${PRESET:+-$PRESET}
export ORVEL_BUILD_DIR=$PWD/$BUILD_DIR
SANITIZER_REPORTS=$PWD/$BUILD_DIR/sanitizer-reports
if [[ ${PRESET:-} == [at]san ]]; then
  # Into files, because a system test keeps no output of a launcher that goes on running.
  export ASAN_OPTIONS="log_path=$SANITIZER_REPORTS/asan:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="log_path=$SANITIZER_REPORTS/ubsan:print_stacktrace=1:halt_on_error=1"
  export TSAN_OPTIONS="log_path=$SANITIZER_REPORTS/tsan:second_deadlock_stack=1:suppressions=$PWD/tests/sanitizers/threads.supp"
fi

# build_targets <target>...: into $BUILD_DIR, which keeps the preset it was first configured with.
build_targets() {
  [ -f "$BUILD_DIR/build.ninja" ] || cmake --preset "${PRESET:-default}" --log-level=WARNING
  cmake --build "$BUILD_DIR" --parallel "${JOBS:-$(nproc)}" --target "$@"
}

clear_sanitizer_reports() {
  [[ ${PRESET:-} != [at]san ]] || { rm -rf "$SANITIZER_REPORTS" && mkdir -p "$SANITIZER_REPORTS"; }
}

# Prints what the sanitizers found since the reports were last cleared, and fails when they found anything.
sanitizer_findings() {
  [[ ${PRESET:-} == [at]san ]] || return 0
  local reports=("$SANITIZER_REPORTS"/*)
  [ -e "${reports[0]}" ] || return 0
  printf '\n== %d sanitizer reports in %s\n' ${#reports[@]} "$SANITIZER_REPORTS"
  cat "${reports[@]}"
  return 1
}

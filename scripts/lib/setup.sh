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

# The Node.js that the tools need, and the registry's own build of it where the system has an older one (Debian 12 has
# 18): that goes into build/node, first on PATH for the scripts and all that they start.
NEEDED_NODE=20.19
BROUGHT_NODE=20.20.2
BROUGHT_NODE_FOLDER=$PWD/build/node

# node_is_recent [program]: whether that Node.js is NEEDED_NODE or newer.
node_is_recent() {
  local version major minor
  version=$("${1:-node}" --version 2>/dev/null) || return 1
  IFS=. read -r major minor _ <<<"${version#v}"
  [[ $major =~ ^[0-9]+$ && $minor =~ ^[0-9]+$ ]] || return 1
  ((major * 100 + minor >= ${NEEDED_NODE%.*} * 100 + ${NEEDED_NODE#*.}))
}

bring_node() {
  node_is_recent && return
  local architecture package bin
  case $(uname -m) in
    x86_64) architecture=x64 ;;
    aarch64) architecture=arm64 ;;
    *) architecture=$(uname -m) ;;
  esac
  package=node-linux-$architecture
  bin=$BROUGHT_NODE_FOLDER/node_modules/$package/bin
  if ! node_is_recent "$bin/node"; then
    echo "Node.js $NEEDED_NODE or newer is needed, and this system has $(node --version 2>/dev/null || echo none):" \
      "installing Node.js $BROUGHT_NODE from the npm registry into $BROUGHT_NODE_FOLDER"
    npm install --prefix "$BROUGHT_NODE_FOLDER" --no-save --no-package-lock --no-audit --no-fund --loglevel=error \
      "$package@$BROUGHT_NODE"
  fi
  if ! node_is_recent "$bin/node"; then
    echo "Could not install Node.js $BROUGHT_NODE; install Node.js $NEEDED_NODE or newer yourself." >&2
    return 1
  fi
  export PATH=$bin:$PATH
}

install_npm_packages() {
  local stamp=node_modules/.installed-from
  bring_node
  cmp -s package-lock.json $stamp && return
  npm ci --loglevel=error
  # npm makes no folder when there is nothing to install.
  mkdir -p node_modules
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

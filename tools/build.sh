# Shared by ./play, ./check and tools/checks/: installing, configuring and building.
# Source it from the project's root. JOBS limits how much runs in parallel.

JOBS=${JOBS:-$(nproc)}

fail() {
  echo "thornvale: $*" >&2
  exit 1
}

# missing_packages [PACKAGE...]: of those named, or else of tools/packages.txt
missing_packages() {
  local wanted
  if (($#)); then
    wanted=$(printf '%s\n' "$@" | sort -u)
  else
    wanted=$(grep -v '^#' tools/packages.txt | sort -u)
  fi
  comm -23 <(echo "$wanted") <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p' | sort -u)
}

# install_packages [PACKAGE...]: installs those named, or else tools/packages.txt, where missing
install_packages() {
  command -v dpkg-query >/dev/null ||
    fail "this script installs with apt and needs Debian 12; see tools/packages.txt for the list"
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "install these packages as root first: ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq || fail "could not read the package lists; is the network up?"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "could not install: ${missing[*]}"
}

# configure PRESET
configure() {
  [[ -f build/$1/build.ninja && -f $(cat "build/$1/pch.path" 2>/dev/null) ]] && return 0
  local output
  output=$(cmake --preset "$1" 2>&1) || {
    echo "$output" >&2
    fail "could not configure the '$1' build"
  }
}

# build PRESET [TARGET...]
build() {
  local preset=$1 quiet=()
  shift
  [[ -t 1 ]] || quiet=(--quiet)
  configure "$preset"
  ninja -C "build/$preset" -j "$JOBS" -k 5 "${quiet[@]}" "$@" || fail "the '$preset' build failed"
}

# run_tests PRESET [PATTERN]
run_tests() {
  ctest --test-dir "build/$1" -j "$JOBS" --output-on-failure --no-tests=error --timeout 300 \
    ${2:+-R "$2"} || fail "tests failed"
}

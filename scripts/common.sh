# Shared by the scripts beside it: goes to the project's folder and installs the packages that are missing,
# those that playing needs, and with STUDIO_PACKAGES=test those that the tests add.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_missing PACKAGE...
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "$0 needs these Debian packages, and installing them needs root: ${missing[*]}" >&2
      echo "Install them as root, and run $0 again:" >&2
      echo "  su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
      echo "or install sudo, with the right to use it, and run $0 again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET | -DNAME=VALUE]...
build() {
  local preset=$1 argument targets=() settings=()
  shift
  for argument in "$@"; do
    if [[ $argument == -D* ]]; then settings+=("$argument"); else targets+=("$argument"); fi
  done
  cmake --preset "$preset" "${settings[@]}" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${targets[@]:-all}"
}

lists=(scripts/packages.txt)
[[ ${STUDIO_PACKAGES:-} != test ]] || lists+=(scripts/packages-test.txt)
install_missing $(grep -hv '^#' "${lists[@]}")

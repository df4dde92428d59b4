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
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}

lists=(scripts/packages.txt)
[[ ${STUDIO_PACKAGES:-} != test ]] || lists+=(scripts/packages-test.txt)
install_missing $(grep -hv '^#' "${lists[@]}")

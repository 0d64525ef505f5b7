# What ./run, ./test and bench/run have in common. Sourced from the top of the repository.
# Nothing here reads standard input or writes standard output: they belong to the suite.

say() {
    printf '%s\n' "$*" >&2
}

missing_packages=""

# need COMMAND PACKAGE
need() {
    command -v "$1" >/dev/null || missing_packages="$missing_packages $2"
}

need_build_tools() {
    need "${CXX:-c++}" g++
    need cmake cmake
    need ninja ninja-build
}

install_missing_packages() {
    [ -n "$missing_packages" ] || return 0
    if ! command -v apt-get >/dev/null; then
        say "Please install:$missing_packages"
        exit 1
    fi
    say "Installing:$missing_packages"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    $as_root apt-get update -qq </dev/null >&2 || say "Going on with the package lists at hand."
    $as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing_packages </dev/null >&2
    missing_packages=""
}

# build FOLDER TARGET [CMAKE OPTION...]
# Each library is compiled as one unit, which takes a fraction of the time; -DCMAKE_UNITY_BUILD=OFF
# among the options compiles it file by file instead.
build() {
    folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING \
        -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 "$@" </dev/null >&2
    cmake --build "$folder" --target "$target" </dev/null >&2
}

# Brings build/bin up to date; when it is, this takes no time.
build_programs() {
    if [ -x build/bin/TIRNGOGO ] && [ -f build/programs.stamp ] &&
        [ -z "$(find src cmake CMakeLists.txt -newer build/programs.stamp -print -quit)" ]; then
        return 0
    fi
    need_build_tools
    install_missing_packages
    say "Building the programs in build/bin (a minute or two, the first time)..."
    build build programs -DTIRN_TESTS=OFF
    touch build/programs.stamp
}

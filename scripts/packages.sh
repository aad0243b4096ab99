# The Debian packages that Glenfold needs, and how they get installed. Sourced by run.sh and test.sh.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev libcurl4-openssl-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    rapidjson-dev libfmt-dev librapidxml-dev libcli11-dev
    libasio-dev libcpp-httplib-dev libsqlite3-dev
    librsvg2-dev libpango1.0-dev libjpeg-dev libdeflate-dev libmp3lame-dev
    fonts-noto-color-emoji fonts-wqy-microhei fonts-cherrybomb
)

TEST_PACKAGES=(libgtest-dev libgmock-dev default-jdk-headless)

ARM_PACKAGES=(g++-arm-linux-gnueabihf qemu-user googletest default-jdk-headless)

# Installs those of the named packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

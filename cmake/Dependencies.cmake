# Tools/scripts/packages.txt names the Debian packages that provide these.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Pcre REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(Deflate REQUIRED IMPORTED_TARGET libdeflate)

add_library(MbedTls INTERFACE)
foreach(library mbedtls mbedx509 mbedcrypto)
    find_library(${library}_PATH ${library} REQUIRED)
    target_link_libraries(MbedTls INTERFACE ${${library}_PATH})
endforeach()

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(Asio INTERFACE)
target_include_directories(Asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})

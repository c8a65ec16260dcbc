# Cross build for 64-bit ARM with Debian's aarch64 cross compiler; tests run
# under qemu-user. Core, flight-trace and core tests only (-DVESK_WITH_UI=OFF).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VESK_CROSS_TRIPLE aarch64-linux-gnu)
set(VESK_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)

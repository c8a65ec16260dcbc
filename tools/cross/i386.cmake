# Cross build for 32-bit x86 with Debian's i686 cross compiler; tests run
# under qemu-user. Core, flight-trace and core tests only (-DVESK_WITH_UI=OFF).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VESK_CROSS_TRIPLE i686-linux-gnu)
set(VESK_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)

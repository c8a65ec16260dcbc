// Writes layout.js: every box of the layout table by its element's id, in
// pixels, as the module's vesk_place_face gives them. The page places and
// draws its face from it before the module has arrived.
//   page-layout OUTPUT.js   (run under node at build time)
#include <cstdio>

#include "layout/face_layout.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page-layout OUTPUT.js\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    using namespace vesk::layout;
    std::fputs("// Written at build time from layout/face_layout.h (web/page_layout.cpp).\n"
               "window.veskLayout = [\n", out);
    for (const NamedBox& named : kFaceBoxes) {
        std::fprintf(out, "  ['%s', %d, %d, %d, %d],\n", named.id, Px(named.box.left), Px(named.box.top),
                     Px(named.box.width), Px(named.box.height));
    }
    for (const TwipsLine& line : kFaceLines) {
        std::fprintf(out, "  ['%s', %d, %d, %d, %d],\n", line.id, Px(line.from.x), Px(line.from.y),
                     Px(line.to.x) - Px(line.from.x) + 1, Px(line.to.y) - Px(line.from.y) + 1);
    }
    std::fputs("];\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}

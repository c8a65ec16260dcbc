// Build step: renders the pictures the window shows at start-up, at the
// sizes it shows them, into raw resources, so the game need not parse and
// draw the SVGs before its first frame. The game falls back to the SVG for
// any other size (another device pixel ratio).
//
// Usage: art-bake SVG_DIR OUT_DIR FILE WIDTHxHEIGHT [FILE WIDTHxHEIGHT...]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "ui/art_render.h"

int main(int argc, char** argv) {
    // Drawing into an image needs no display; the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5 || (args.size() - 3) % 2 != 0) {
        std::fputs("usage: art-bake SVG_DIR OUT_DIR FILE WIDTHxHEIGHT...\n", stderr);
        return 2;
    }
    const QDir svgDir(args[1]);
    const QDir outDir(args[2]);
    for (qsizetype i = 3; i + 1 < args.size(); i += 2) {
        const QString& file = args[i];
        const QStringList side = args[i + 1].split(QLatin1Char('x'));
        const QSize size(side.value(0).toInt(), side.value(1).toInt());
        QSvgRenderer renderer(svgDir.filePath(file));
        if (side.size() != 2 || size.isEmpty() || !renderer.isValid()) {
            std::fprintf(stderr, "art-bake: cannot render %s at %s\n", qPrintable(file), qPrintable(args[i + 1]));
            return 1;
        }
        const QImage image = vesk::RenderSvg(renderer, size);
        // The resource path without its ":/art-baked/" prefix.
        const QString name = vesk::BakedArtPath(file, size).section(QLatin1Char('/'), -1);
        QSaveFile out(outDir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes() ||
            !out.commit()) {
            std::fprintf(stderr, "art-bake: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}

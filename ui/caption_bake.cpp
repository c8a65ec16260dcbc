// Build step: draws the main window's fixed captions as the window shows
// them, each with what lies under it, and the font probe, into raw
// resources beside a .qrc listing them. The game shows these pixels instead
// of laying the captions' text out before its first frame.
//
// Usage: caption-bake OUT_DIR
// Without the game's fonts on the build machine it bakes nothing (the game
// then draws every caption itself) and says so.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPalette>
#include <QSaveFile>
#include <cstdio>

#include "ui/baked_captions.h"
#include "ui/main_window_face.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
    std::fprintf(stderr, "caption-bake: cannot write %s\n", qPrintable(path));
    return false;
}

QByteArray Rows(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    for (int y = 0; y < rgb.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
    }
    return bytes;
}

// Whether a paints after b, so over it where they overlap.
bool PaintsAfter(const QWidget* a, const QWidget* b) {
    if (a->isAncestorOf(b)) return false;
    if (b->isAncestorOf(a)) return true;
    // The two branches of their nearest common ancestor, in stacking order.
    const QWidget* branchA = a;
    while (!branchA->parentWidget()->isAncestorOf(b)) branchA = branchA->parentWidget();
    const QWidget* branchB = b;
    while (branchB->parentWidget() != branchA->parentWidget()) branchB = branchB->parentWidget();
    const QObjectList& order = branchA->parentWidget()->children();
    return order.indexOf(branchA) > order.indexOf(branchB);
}

// The caption's pixels are what lies under whatever paints over it: those
// widgets are hidden while it is drawn and paint over it in the window.
// What lies under it must be fixed: the widgets it sits in or captions.
bool HideWhatCovers(const QWidget& face, const QWidget& caption, QRect area, QList<QWidget*>& hidden) {
    for (QWidget* other : face.findChildren<QWidget*>()) {
        const QRect otherArea(other->mapTo(&face, QPoint(0, 0)), other->size());
        if (other == &caption || other->isHidden() || !otherArea.intersects(area)) continue;
        if (PaintsAfter(other, &caption)) {
            other->hide();
            hidden.append(other);
        } else if (!other->isAncestorOf(&caption) && !dynamic_cast<const vesk::BakedLook*>(other)) {
            std::fprintf(stderr, "caption-bake: %s lies over %s, which can change\n",
                         qPrintable(caption.objectName()), qPrintable(other->objectName()));
            return false;
        }
    }
    return true;
}

// The pixels are drawn once, in a hidden window: they hold whether the
// window is active or not only if the palette has the same colours for both
// (the game checks at run time that its palette is this one).
bool PaletteSameWhenInactive() {
    const QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        if (palette.color(QPalette::Active, colorRole) != palette.color(QPalette::Inactive, colorRole)) {
            std::fputs("caption-bake: the palette differs for inactive windows; the game will draw its captions itself\n",
                       stderr);
            return false;
        }
    }
    return true;
}

bool GameFontsInstalled() {
    bool installed = true;
    for (const QString& family : {vesk::kMinchoFamily, vesk::kSerifFamily, vesk::kPGothicFamily}) {
        if (QFontInfo(vesk::LayoutFont(family, 12)).family() != family) {
            std::fprintf(stderr, "caption-bake: font %s is not installed; the game will draw its captions itself\n",
                         qPrintable(family));
            installed = false;
        }
    }
    return installed;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display; the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: caption-bake OUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/captions-baked\">\n");
    const auto add = [&](const QString& path, const QImage& image) {
        const QString name = path.section(QLatin1Char('/'), -1);
        qrc += QStringLiteral("    <file>%1</file>\n").arg(name);
        return Write(out.filePath(name), Rows(image));
    };

    if (PaletteSameWhenInactive() && GameFontsInstalled()) {
        vesk::MainWindowFace face;
        const QList<QAbstractButton*> buttons = face.findChildren<QAbstractButton*>();
        for (QWidget* caption : face.findChildren<QWidget*>()) {
            auto* baked = dynamic_cast<vesk::BakedLook*>(caption);
            if (baked == nullptr) continue;
            const QRect area(caption->mapTo(&face, QPoint(0, 0)), caption->size());
            QList<bool> checked;
            for (const QAbstractButton* button : buttons) checked.append(button->isChecked());
            for (const QString& look : baked->Looks()) {
                baked->ShowLook(look);
                QList<QWidget*> hidden;
                if (!HideWhatCovers(face, *caption, area, hidden)) return 1;
                const QImage image = face.grab(area).toImage();
                for (QWidget* widget : hidden) widget->setHidden(false);
                if (image.size() != area.size() ||
                    !add(vesk::BakedCaptionPath(caption->objectName(), look, area.size()), image)) {
                    return 1;
                }
            }
            for (qsizetype i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(checked[i]);
        }
        const QImage probe = vesk::DrawFontProbe();
        if (!add(vesk::BakedFontProbePath(probe.size()), probe)) return 1;
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    return Write(out.filePath(QStringLiteral("captions_baked.qrc")), qrc.toUtf8()) ? 0 : 1;
}

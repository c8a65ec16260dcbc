// Entry point of the Qt-side tests: a QApplication for the widgets, and a
// throwaway config directory so no test ever touches the player's records.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "modal_script.h"

namespace {

// A box that opens with no script to answer it would wait for a click that
// never comes: the test fails at once, naming the box, and the box closes.
void FailUnexpectedBoxes(QTimer& watch) {
    static QPointer<QWidget> seen;
    static QElapsedTimer since;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || vesk::testing::ModalScripts() > 0) {
            seen = nullptr;
            return;
        }
        if (modal != seen) {
            seen = modal;
            since.start();
            return;
        }
        if (since.elapsed() < 2000) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "a box no test expected stayed open: " << modal->objectName().toStdString() << " "
                      << (box != nullptr ? box->text() : modal->windowTitle()).toStdString();
        seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(0);
        } else {
            modal->close();
        }
    });
    watch.start();
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QTimer watch;
    FailUnexpectedBoxes(watch);
    return RUN_ALL_TESTS();
}

// Answers the modal windows a test opens, one scripted step per window, from
// inside the window's own event loop. A window a step leaves open is closed,
// so a failed expectation cannot hang the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace vesk::testing {

// How many scripts are answering boxes now; with none, a box that opens is
// one no test expected (qt_test_main.cpp fails it).
inline int& ModalScripts() {
    static int count = 0;
    return count;
}

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript() {
        ++ModalScripts();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    ~ModalScript() {
        --ModalScripts();
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " modal window(s) never opened";
    }

    ModalScript& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == handled_) return;
        handled_ = modal;
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
        } else {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(modal);
        }
        if (handled_ && handled_->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(handled_.data())) dialog->done(0);
        }
    }

    QTimer poll_;
    std::deque<Step> steps_;
    QPointer<QWidget> handled_;
};

}  // namespace vesk::testing

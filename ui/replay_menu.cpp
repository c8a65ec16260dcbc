#include "ui/replay_menu.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "session/play_session.h"
#include "ui/translation.h"

namespace vesk {

ReplayMenu::ReplayMenu(QMainWindow& window, PlaySession& session)
    : QObject(&window), window_(window), session_(session) {
    menu_ = window.menuBar()->addMenu(QString());
    menu_->setObjectName(QStringLiteral("replayMenu"));
    SetText(menu_->menuAction(), VESK_TEXT("Replays", "リプレイ"));
    SetAccessibleName(menu_, VESK_TEXT("Replays", "リプレイ"));
    // R and Esc come through the window's keys; the tab only shows R here.
    lastAction_ = SetText(menu_->addAction(QString(), this, [this] { session_.ReplayLast(); }),
                          VESK_TEXT("Replays", "最後の飛行\tR"));
    copyLinkAction_ =
        menu_->addAction(QString(), this, [this] { QGuiApplication::clipboard()->setText(LastFlightLink()); });
    // The window opens it, holding the flight still meanwhile.
    logAction_ = SetText(menu_->addAction(QString()), VESK_TEXT("Replays", "飛行ログ…"));
    menu_->addSeparator();
    const TextSource names[kLevelCount] = {VESK_TEXT("Replays", "記録飛行 初級"), VESK_TEXT("Replays", "記録飛行 中級"),
                                           VESK_TEXT("Replays", "記録飛行 上級")};
    for (int level = 0; level < kLevelCount; ++level) {
        recordActions_[static_cast<std::size_t>(level)] =
            SetText(menu_->addAction(QString(), this, [this, level] { session_.ReplayRecord(level); }), names[level]);
    }
    menu_->addSeparator();
    demoAction_ = SetText(menu_->addAction(QString(), this, [this] { session_.Demo(); }), VESK_TEXT("Replays", "デモ"));
    SetWebAddress(QStringLiteral(VESK_WEB_ADDRESS));
    Show(shelf_);
}

void ReplayMenu::SetWebAddress(const QString& address) {
    webAddress_ = address;
    SetText(copyLinkAction_, webAddress_.isEmpty() ? VESK_TEXT("Replays", "最後の飛行を vesk --replay の形でコピー")
                                                   : VESK_TEXT("Replays", "最後の飛行のリンクをコピー"));
}

QString ReplayMenu::LastFlightLink() const {
    const std::string text = session_.LastFlightText();
    if (text.empty()) return {};
    // A schedule holds no quote, so the single quotes keep it one word.
    if (webAddress_.isEmpty()) return QStringLiteral("vesk --replay '%1'").arg(QString::fromStdString(text));
    return webAddress_ + QStringLiteral("#flight=") +
           QString::fromLatin1(QByteArray::fromStdString(text).toPercentEncoding());
}

void ReplayMenu::Show(const ReplayShelf& shelf) {
    shelf_ = shelf;
    lastAction_->setEnabled(shelf.lastFlight);
    copyLinkAction_->setEnabled(shelf.lastFlight);
    for (std::size_t level = 0; level < recordActions_.size(); ++level) {
        recordActions_[level]->setEnabled(shelf.recordFlight[level]);
    }
    Retranslate();
}

// The last flight's score beside its item; how it ended in the window's
// description, since the success box gives the speed rounded down.
void ReplayMenu::Retranslate() {
    if (shelf_.lastItem) lastAction_->setText(Translated(*shelf_.lastItem));
    if (shelf_.lastTold) window_.setAccessibleDescription(Translated(*shelf_.lastTold));
}

}  // namespace vesk

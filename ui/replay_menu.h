// The replay menu: the last flight, a link to it, the flight log, each
// level's record flight and the demo. The replays themselves are the play
// session's; the menu runs its commands and shows what it offers.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "flight/level.h"
#include "session/session_face.h"

class QAction;
class QMainWindow;
class QMenu;

namespace vesk {

class PlaySession;

class ReplayMenu : public QObject {
public:
    ReplayMenu(QMainWindow& window, PlaySession& session);

    // What the session offers now; kept for a change of language.
    void Show(const ReplayShelf& shelf);
    void Retranslate();

    // The last flight as the menu copies it (empty when there is none): with
    // the page's address, the address, "#flight=" and the schedule text,
    // URL-encoded; with none, a vesk --replay command that replays it.
    QString LastFlightLink() const;
    // The page's address the build was given; empty for none.
    void SetWebAddress(const QString& address);

    QMenu* Menu() const { return menu_; }
    QAction* LastFlightAction() const { return lastAction_; }
    QAction* CopyLinkAction() const { return copyLinkAction_; }
    QAction* DemoAction() const { return demoAction_; }
    QAction* FlightLogAction() const { return logAction_; }
    QAction* RecordAction(int level) const { return recordActions_[static_cast<std::size_t>(level)]; }

private:
    QMainWindow& window_;
    PlaySession& session_;
    ReplayShelf shelf_;
    QString webAddress_;
    QMenu* menu_ = nullptr;
    QAction* lastAction_ = nullptr;
    QAction* copyLinkAction_ = nullptr;
    QAction* demoAction_ = nullptr;
    QAction* logAction_ = nullptr;
    std::array<QAction*, kLevelCount> recordActions_{};
};

}  // namespace vesk

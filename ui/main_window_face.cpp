/*
 * Builds the game's central widget and paints what lies between its controls. The constructor
 * installs accessibility first, then four helpers in a fixed order create every child at an
 * absolute pixel place converted from layout twips, and record the widgets the window wires up in
 * the shared MainWindowControls. paintEvent then draws the rectangle outlines, the dividing lines
 * and the LEVEL frame's border on the face itself, only inside the region Qt asks to repaint. The
 * frame pointer kept by the constructor is what paintEvent needs, so it must be set before the
 * first paint.
 */
#include "ui/main_window_face.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ui/accessibility.h"
#include "ui/art.h"
#include "ui/engine_switch.h"
#include "ui/gauge_panel.h"
#include "ui/group_frame.h"
#include "ui/high_score_row.h"
#include "ui/play_area.h"
#include "ui/status_box.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {

namespace {

// Shared by the face's palette and the caption labels' style, so the background and the captions
// use one value.
const QColor kFaceColour(0xC0, 0xFF, 0xFF);

// Object names have the form kind_index, so an indexed set of controls shares a kind and differs
// only by its number: Name("Label1", 2) gives "Label1_2".
QString Name(const char* kind, int index) {
    return QString::fromLatin1(kind) + QLatin1Char('_') + QString::number(index);
}

// The button is a child of parent, which owns and deletes it; its geometry is absolute, and no
// layout manager moves it later.
QPushButton* AddButton(QWidget* parent, const QString& objectName, QRect geometry, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    return button;
}

// Of the widgets made here, only the play area, the two engine buttons and START are stored in
// controls. The title, the planet and the caption are fixed decoration.
void AddPlayAndEngine(QWidget* face, MainWindowControls& controls) {
    const QFont minchoSmall = LayoutFont(kMinchoFamily, 9);

    SetText(AddLabel(face, QStringLiteral("Label2"), TwipsRect(layout::kTitle), QString(),
                     LayoutFont(kMinchoFamily, 12, true), {QColor(0x80, 0xFF, 0x80), {}, true, false}),
            VESK_TEXT("MainWindow", "ザンテオゲーム (Ver 1.00)"));

    controls.playArea = new PlayArea(face);
    controls.playArea->setObjectName(QStringLiteral("Picture1"));
    controls.playArea->setGeometry(TwipsRect(layout::kPlayArea));
    SetAccessibleName(controls.playArea, VESK_TEXT("MainWindow", "飛行画面"));

    auto* planet = new ArtImage(QStringLiteral("planet.svg"), face);
    planet->setObjectName(QStringLiteral("Image4"));
    planet->setGeometry(TwipsRect(layout::kPlanet));

    // Its caption set once it is whole: a caption set while the button is
    // being made would make a plain button's interface, which Qt keeps.
    auto* engine = new EngineSwitch(face);
    engine->setText(QStringLiteral("ON"));
    engine->setObjectName(Name("Command2", 0));
    engine->setGeometry(TwipsRect(layout::kEngineOn));
    // Index 0 is ON and index 1 is OFF, the order MainWindowControls declares.
    controls.engine[0] = engine;
    controls.engine[1] = AddButton(face, Name("Command2", 1), TwipsRect(layout::kEngineOff), QStringLiteral("OFF"));
    SetText(AddLabel(face, Name("Label1", 2), TwipsRect(layout::kEngineCaption), QString(), minchoSmall,
                     {kFaceColour, {}, true, false}),
            VESK_TEXT("MainWindow", "ロケット推進装置"));
    controls.start = AddButton(face, QStringLiteral("Command1"), TwipsRect(layout::kStart), QStringLiteral("START"));
}

// Returns the frame because the face paints its border. The radios are parented to the frame, so
// their geometries are relative to it.
GroupFrame* AddLevelSelector(QWidget* face, MainWindowControls& controls) {
    auto* frame = new GroupFrame(QStringLiteral("LEVEL"), face);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect(layout::kLevelFrame));

    // The group is parented to the frame and dies with it. Its ids are the level numbers, so the
    // checked id can be used directly as a level.
    controls.levelGroup = new QButtonGroup(frame);
    const QFont font = LayoutFont(kPGothicFamily, 10.8);
    const TextSource captions[kLevelCount] = {VESK_TEXT("MainWindow", "初 級"), VESK_TEXT("MainWindow", "中 級"),
                                              VESK_TEXT("MainWindow", "上 級")};
    // Captions, layout::kLevelOptions, group ids and controls.levels all share one index. For
    // example, level 1 gets the middle caption, the object name "SSOption1_1" and group id 1.
    for (int level = 0; level < kLevelCount; ++level) {
        auto* option = new QRadioButton(frame);
        SetText(option, captions[level]);
        option->setObjectName(Name("SSOption1", level));
        option->setGeometry(TwipsRect(layout::kLevelOptions[level]));
        option->setFont(font);
        controls.levelGroup->addButton(option, level);
        controls.levels[level] = option;
    }
    // One level is checked before the player touches anything, so the group never starts with no
    // selection.
    controls.levels[kBeginner]->setChecked(true);
    return frame;
}

// Only the three gauges and the status box go into controls. The scale labels (100%, 50%, 0%,
// Fast, Slow) are fixed text and are never updated.
void AddInstruments(QWidget* face, MainWindowControls& controls) {
    const QFont minchoSmall = LayoutFont(kMinchoFamily, 9);
    const QFont serifSmall = LayoutFont(kSerifFamily, 9);
    const LabelStyle caption{kFaceColour, {}, true, false};

    // The monitor fills as a widening circle, while the fuel and speed gauges fill from bottom to
    // top. Each panel is given its own pair of colours.
    controls.monitor = new GaugePanel(GaugePanel::FillStyle::WideningCircle, QColor(0x80, 0x40, 0x00),
                                      QColor(0x40, 0x40, 0x40), face);
    controls.monitor->setObjectName(QStringLiteral("SSPanel2"));
    controls.monitor->setGeometry(TwipsRect(layout::kMonitor));
    SetAccessibleName(controls.monitor, VESK_TEXT("MainWindow", "月面モニター"));
    SetText(AddLabel(face, Name("Label1", 3), TwipsRect(layout::kMonitorCaption), QString(), minchoSmall, caption),
            VESK_TEXT("MainWindow", "月面モニター"));

    AddLabel(face, Name("Label3", 0), TwipsRect(layout::kFuelFull), QStringLiteral("100%"), serifSmall, caption);
    AddLabel(face, Name("Label3", 1), TwipsRect(layout::kFuelHalf), QStringLiteral("50%"), serifSmall, caption);
    AddLabel(face, Name("Label3", 2), TwipsRect(layout::kFuelEmpty), QStringLiteral("0%"), serifSmall, caption);
    controls.fuelGauge = new GaugePanel(GaugePanel::FillStyle::BottomToTop, QColor(0x00, 0x00, 0xFF),
                                        QColor(0x80, 0xFF, 0xFF), face);
    controls.fuelGauge->setObjectName(QStringLiteral("SSPanel1"));
    controls.fuelGauge->setGeometry(TwipsRect(layout::kFuelGauge));
    SetAccessibleName(controls.fuelGauge, VESK_TEXT("MainWindow", "残りエネルギー"));

    controls.speedGauge = new GaugePanel(GaugePanel::FillStyle::BottomToTop, QColor(0xFF, 0xFF, 0x80),
                                         QColor(0x00, 0xC0, 0xC0), face);
    controls.speedGauge->setObjectName(QStringLiteral("SSPanel3"));
    controls.speedGauge->setGeometry(TwipsRect(layout::kSpeedGauge));
    SetAccessibleName(controls.speedGauge, VESK_TEXT("MainWindow", "スピード"));
    AddLabel(face, Name("Label3", 3), TwipsRect(layout::kSpeedFast), QStringLiteral("Fast"), serifSmall, caption);
    AddLabel(face, Name("Label3", 4), TwipsRect(layout::kSpeedSlow), QStringLiteral("Slow"), serifSmall, caption);

    SetText(AddLabel(face, Name("Label1", 0), TwipsRect(layout::kFuelCaption), QString(), minchoSmall, caption),
            VESK_TEXT("MainWindow", "残りエネルギー"));
    SetText(AddLabel(face, Name("Label1", 1), TwipsRect(layout::kSpeedCaption), QString(), minchoSmall, caption),
            VESK_TEXT("MainWindow", "スピード"));

    controls.status = new StatusBox(QColor(0x00, 0xC0, 0x00), face);
    controls.status->setObjectName(QStringLiteral("Picture2"));
    controls.status->setGeometry(TwipsRect(layout::kStatus));
    controls.status->setFont(LayoutFont(kSerifFamily, 15));
    SetAccessibleName(controls.status, VESK_TEXT("MainWindow", "月面基地からのメッセージ"));
    SetText(AddLabel(face, Name("Label1", 4), TwipsRect(layout::kStatusCaption), QString(),
                     LayoutFont(kMinchoFamily, 10.2), {QColor(0x80, 0xFF, 0xFF), {}, true, false}),
            VESK_TEXT("MainWindow", "月面基地からのメッセージ"));
}

// Each level's five labels are grouped in one HighScoreRow. Only the name and score labels are
// kept in controls, because they are the ones whose text changes.
void AddHighScores(QWidget* face, MainWindowControls& controls) {
    const QFont serif = LayoutFont(kSerifFamily, 12);
    AddLabel(face, Name("Label1", 6), TwipsRect(layout::kHighScoreCaption), QStringLiteral("High Score"), serif,
             {QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0x00, 0x00), true, false});

    struct Row {
        QRect caption, nameTag, name, scoreTag, score;
        TextSource captionText;
    };
    // Converts one level's boxes from twips to pixels. The level indexes layout::kHighScoreRows,
    // so it must be below kLevelCount.
    auto row = [](int level, TextSource captionText) {
        const layout::HighScoreRowBoxes& boxes = layout::kHighScoreRows[static_cast<std::size_t>(level)];
        return Row{TwipsRect(boxes.caption), TwipsRect(boxes.nameTag), TwipsRect(boxes.name),
                   TwipsRect(boxes.scoreTag), TwipsRect(boxes.score), captionText};
    };
    const Row rows[kLevelCount] = {
        row(0, VESK_TEXT("MainWindow", "初  級")),
        row(1, VESK_TEXT("MainWindow", "中  級")),
        row(2, VESK_TEXT("MainWindow", "上  級")),
    };
    const QFont mincho = LayoutFont(kMinchoFamily, 12);
    const TextSource levelNames[kLevelCount] = {VESK_TEXT("MainWindow", "初級"), VESK_TEXT("MainWindow", "中級"),
                                                VESK_TEXT("MainWindow", "上級")};
    for (int level = 0; level < kLevelCount; ++level) {
        const Row& row = rows[level];
        // The row's labels live in one widget, which a screen reader reads
        // as one line; their places stay those of the layout.
        auto* holder = new HighScoreRow(levelNames[level], face);
        holder->setObjectName(Name("HighScoreRow", level));
        // The holder spans the union of the five boxes, so every label of the row fits inside it.
        const QRect area = row.caption | row.nameTag | row.name | row.scoreTag | row.score;
        holder->setGeometry(area);
        // The layout boxes are in face coordinates, but a child's geometry is relative to its
        // holder, so each box is shifted by minus the holder's top-left. A box at (120, 300) in a
        // holder at (40, 300) becomes (80, 0), the same place on screen.
        const QPoint origin = -area.topLeft();
        SetText(AddLabel(holder, Name("Label4", level), row.caption.translated(origin), QString(),
                         LayoutFont(kMinchoFamily, 9), {kFaceColour, {}, false, false}),
                row.captionText);
        AddLabel(holder, Name("Label5", level), row.nameTag.translated(origin), QStringLiteral("Name"), serif,
                 {QColor(0x80, 0xFF, 0x80), {}, false, false});
        controls.holderNames[level] = AddLabel(holder, Name("Label7", level), row.name.translated(origin), QString(),
                                               mincho, {QColor(0xFF, 0xFF, 0xFF), {}, false, true});
        AddLabel(holder, Name("Label6", level), row.scoreTag.translated(origin), QStringLiteral("Score"), serif,
                 {QColor(0xFF, 0xFF, 0x80), {}, false, false});
        controls.holderScores[level] = AddLabel(holder, Name("Label8", level), row.score.translated(origin),
                                                QString(), serif, {QColor(0x00, 0xFF, 0xFF), {}, true, true});
        // The holder is given the very label pointers stored in controls, so text set through
        // controls is the text in the labels it holds.
        holder->SetLabels(controls.holderNames[level], controls.holderScores[level]);
        controls.highScoreRows[level] = holder;
    }
}

// One-pixel lines as filled rectangles: the face is painted through the
// many holes its opaque controls leave, and a pen would make the painter
// build a mask of those holes the size of the window first.
void DrawLine(QPainter& painter, const QRegion& dirty, const QColor& colour, QPoint from, QPoint to) {
    // QRect(from, to) includes both end points, and normalized() copes with reversed ends; a line
    // from (10, 5) to (20, 5) becomes an 11×1 rectangle. Only the parts of it inside the dirty
    // region are filled, one rectangle at a time.
    for (const QRect& piece : dirty.intersected(QRect(from, to).normalized())) {
        painter.setClipRect(piece);
        painter.fillRect(piece, colour);
    }
    // Clipping is turned off so the clip of the last piece does not limit what the caller paints
    // next.
    painter.setClipping(false);
}

// A rectangle outline covering exactly width × height pixels.
void DrawOutline(QPainter& painter, const QRegion& dirty, const QColor& colour, QRect rect) {
    // QRect's right and bottom edges are x + width - 1 and y + height - 1, so a 10×4 rectangle at
    // (0, 0) draws columns 0 to 9 and rows 0 to 3, and no pixel outside them.
    DrawLine(painter, dirty, colour, rect.topLeft(), rect.topRight());
    DrawLine(painter, dirty, colour, rect.bottomLeft(), rect.bottomRight());
    DrawLine(painter, dirty, colour, rect.topLeft(), rect.bottomLeft());
    DrawLine(painter, dirty, colour, rect.topRight(), rect.bottomRight());
}

}  // namespace

MainWindowFace::MainWindowFace(QWidget* parent) : QWidget(parent) {
    // Before any control exists: an interface, once made, is kept.
    InstallAccessibility();
    // The face never stretches: every child sits at an absolute pixel position, so a resizable
    // face would leave them misplaced.
    setFixedSize(kMainWindowClientSize);
    setPalette(FacePalette(kFaceColour));
    // The palette background is filled before paintEvent runs, so paintEvent only has to draw
    // lines and borders over it.
    setAutoFillBackground(true);

    // The helpers run in this order, which is also the children's creation order. That sets their
    // stacking, with later siblings above earlier ones where they overlap, and Qt's default tab
    // order.
    AddPlayAndEngine(this, controls_);
    levelFrame_ = AddLevelSelector(this, controls_);
    AddInstruments(this, controls_);
    AddHighScores(this, controls_);
}

void MainWindowFace::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Every drawing call below is intersected with this region, so a small update redraws only the
    // bits of line that cross it.
    const QRegion& dirty = event->region();
    // The lines use the palette's window-text colour, so they follow the palette set in the
    // constructor.
    const QColor ink = palette().color(QPalette::WindowText);
    DrawOutline(painter, dirty, ink, TwipsRect(layout::kEngineOutline));
    DrawOutline(painter, dirty, ink, TwipsRect(layout::kGaugesOutline));
    DrawOutline(painter, dirty, ink, TwipsRect(layout::kHighScoresOutline));
    for (const layout::TwipsLine& line : layout::kFaceLines) {
        // Each line in layout::kFaceLines is given in twips, and Px converts each end point
        // separately.
        DrawLine(painter, dirty, ink, QPoint(Px(line.from.x), Px(line.from.y)), QPoint(Px(line.to.x), Px(line.to.y)));
    }
    // Drawn last, after the outlines and lines. The child controls are still painted afterwards,
    // above everything the face draws.
    DrawGroupFrame(painter, dirty, *levelFrame_);
}

}  // namespace vesk

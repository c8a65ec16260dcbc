// Where every control of the game's windows sits, in twips, as the windows
// were laid out (12 twips to the pixel). The one table of these numbers:
// the desktop window (ui/) and the web page (web/) both place their controls
// from it, so the two faces cannot drift apart. Plain structs, no toolkit.
#pragma once

#include <array>

namespace vesk::layout {

inline constexpr int kTwipsPerPixel = 12;

// Nearest pixel; most figures are whole multiples of 12 anyway.
constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsBox {
    int left, top, width, height;
};

struct TwipsPoint {
    int x, y;
};

// The main window's client area under the menu bar.
inline constexpr TwipsBox kClient{0, 0, 7656, 5940};

// The play area and what sits under it.
inline constexpr TwipsBox kTitle{0, 48, 4152, 312};           // Label2
inline constexpr TwipsBox kPlayArea{48, 384, 4092, 4872};     // Picture1
inline constexpr TwipsBox kPlanet{48, 5400, 384, 384};        // Image4
inline constexpr TwipsBox kEngineOn{768, 5328, 732, 312};     // Command2_0
inline constexpr TwipsBox kEngineOff{1824, 5328, 732, 312};   // Command2_1
inline constexpr TwipsBox kEngineCaption{864, 5712, 1752, 192};  // Label1_2
inline constexpr TwipsBox kStart{2928, 5328, 972, 456};       // Command1

// The LEVEL frame; its options are placed inside it.
inline constexpr TwipsBox kLevelFrame{4260, 48, 1452, 1500};  // Frame1
inline constexpr std::array<TwipsBox, 3> kLevelOptions{{     // SSOption1_N
    {240, 240, 972, 252},
    {240, 660, 972, 252},
    {240, 1080, 972, 252},
}};

// The instruments.
inline constexpr TwipsBox kMonitor{4320, 1620, 1392, 1212};        // SSPanel2
inline constexpr TwipsBox kMonitorCaption{4368, 2880, 1272, 192};  // Label1_3
inline constexpr TwipsBox kFuelFull{5160, 3264, 612, 252};         // Label3_0 "100%"
inline constexpr TwipsBox kFuelHalf{5184, 3948, 492, 252};         // Label3_1 "50%"
inline constexpr TwipsBox kFuelEmpty{5268, 4668, 312, 252};        // Label3_2 "0%"
inline constexpr TwipsBox kFuelGauge{4620, 3300, 492, 1512};       // SSPanel1
inline constexpr TwipsBox kSpeedGauge{6240, 3300, 552, 1572};      // SSPanel3
inline constexpr TwipsBox kSpeedFast{6900, 3264, 492, 252};        // Label3_3 "Fast"
inline constexpr TwipsBox kSpeedSlow{6912, 4668, 492, 252};        // Label3_4 "Slow"
inline constexpr TwipsBox kFuelCaption{4440, 4956, 1452, 192};     // Label1_0
inline constexpr TwipsBox kSpeedCaption{6240, 4956, 912, 192};     // Label1_1
inline constexpr TwipsBox kStatus{5232, 5220, 1452, 348};          // Picture2
inline constexpr TwipsBox kStatusCaption{4740, 5640, 2532, 252};   // Label1_4

// The high scores: a caption, then per level its caption and the holder's
// name and score with their tags. The rows were placed by hand, a few twips
// apart from each other.
inline constexpr TwipsBox kHighScoreCaption{6000, 0, 1392, 312};  // Label1_6
struct HighScoreRowBoxes {
    TwipsBox caption, nameTag, name, scoreTag, score;  // Label4_N .. Label8_N
};
inline constexpr std::array<HighScoreRowBoxes, 3> kHighScoreRows{{
    {{6432, 384, 636, 204}, {5856, 624, 612, 252}, {6480, 624, 1032, 252}, {5880, 912, 612, 252},
     {6480, 912, 912, 252}},
    {{6432, 1320, 636, 216}, {5880, 1500, 612, 252}, {6480, 1500, 1032, 252}, {5904, 1800, 612, 252},
     {6480, 1800, 912, 252}},
    {{6480, 2220, 684, 204}, {5880, 2460, 612, 252}, {6480, 2460, 1032, 252}, {5892, 2760, 612, 252},
     {6480, 2760, 912, 252}},
}};

// The outlines and dividing lines painted on the face under the controls.
inline constexpr TwipsBox kEngineOutline{576, 5280, 2172, 540};
inline constexpr TwipsBox kGaugesOutline{4368, 3228, 3192, 1860};
inline constexpr TwipsBox kHighScoresOutline{5820, 120, 1752, 3012};
struct TwipsLine {
    const char* id;
    TwipsPoint from, to;
};
inline constexpr std::array<TwipsLine, 3> kFaceLines{{
    {"lineGauges", {6000, 3228}, {6000, 5076}},  // between the two gauges
    {"lineRow1", {5820, 1200}, {7560, 1200}},    // between the high-score rows
    {"lineRow2", {5820, 2160}, {7560, 2160}},
}};

// The pictures in the play area where the window first shows them; the
// flight moves them from there. The lander's left edge and height are part
// of the flight's arithmetic.
inline constexpr TwipsBox kSurfaceSprite{0, 4608, 4512, 840};
inline constexpr TwipsBox kFlameSprite{1800, 420, 384, 384};
inline constexpr TwipsBox kLanderSprite{1800, 0, 384, 384};
inline constexpr TwipsBox kWreckSprite{0, 0, 384, 384};
// The star field behind the play area, larger than it (369 x 516 pixels).
inline constexpr TwipsBox kStarField{0, 0, 4428, 6192};

// The about box (Form3), its place relative to the main window's client area.
inline constexpr TwipsBox kAboutBox{540, 1116, 3576, 1236};
inline constexpr TwipsBox kAboutTitle{120, 120, 2172, 312};     // Label1_0
inline constexpr TwipsBox kAboutVersion{720, 480, 1512, 312};   // Label1_1
inline constexpr TwipsBox kAboutOk{2700, 60, 792, 312};         // Command1
inline constexpr TwipsBox kAboutPlanet{3000, 480, 384, 384};
inline constexpr TwipsBox kAboutFrame{120, 120, 2292, 612};     // frames the two labels

// The new-record dialog (Form2).
inline constexpr TwipsBox kRecordDialog{1608, 2856, 4224, 2016};
inline constexpr TwipsBox kRecordCongratulation{120, 180, 3975, 375};  // Label1_0
inline constexpr TwipsBox kRecordScoreTag{720, 780, 855, 315};         // Label1_1
inline constexpr TwipsBox kRecordScore{1800, 780, 855, 315};           // Label1_3
inline constexpr TwipsBox kRecordNameTag{720, 1260, 855, 315};         // Label1_2
inline constexpr TwipsBox kRecordHint{480, 1740, 2955, 195};           // Label2
inline constexpr TwipsBox kRecordOk{3480, 780, 675, 315};              // Command1
inline constexpr TwipsBox kRecordName{1800, 1260, 1875, 405};          // Text1
inline constexpr TwipsBox kRecordPlanet{60, 660, 384, 384};

// Each box by the name of the control it places: the window's object names
// and the page's element ids are these, and both front ends place from here.
struct NamedBox {
    const char* id;
    TwipsBox box;
};
inline constexpr NamedBox kFaceBoxes[] = {
    {"face", kClient},
    {"Label2", kTitle},
    {"Picture1", kPlayArea},
    {"Image4", kPlanet},
    {"Command2_0", kEngineOn},
    {"Command2_1", kEngineOff},
    {"Label1_2", kEngineCaption},
    {"Command1", kStart},
    {"Frame1", kLevelFrame},
    {"SSOption1_0", kLevelOptions[0]},
    {"SSOption1_1", kLevelOptions[1]},
    {"SSOption1_2", kLevelOptions[2]},
    {"SSPanel2", kMonitor},
    {"Label1_3", kMonitorCaption},
    {"Label3_0", kFuelFull},
    {"Label3_1", kFuelHalf},
    {"Label3_2", kFuelEmpty},
    {"SSPanel1", kFuelGauge},
    {"SSPanel3", kSpeedGauge},
    {"Label3_3", kSpeedFast},
    {"Label3_4", kSpeedSlow},
    {"Label1_0", kFuelCaption},
    {"Label1_1", kSpeedCaption},
    {"Picture2", kStatus},
    {"Label1_4", kStatusCaption},
    {"Label1_6", kHighScoreCaption},
    {"Label4_0", kHighScoreRows[0].caption},
    {"Label5_0", kHighScoreRows[0].nameTag},
    {"Label7_0", kHighScoreRows[0].name},
    {"Label6_0", kHighScoreRows[0].scoreTag},
    {"Label8_0", kHighScoreRows[0].score},
    {"Label4_1", kHighScoreRows[1].caption},
    {"Label5_1", kHighScoreRows[1].nameTag},
    {"Label7_1", kHighScoreRows[1].name},
    {"Label6_1", kHighScoreRows[1].scoreTag},
    {"Label8_1", kHighScoreRows[1].score},
    {"Label4_2", kHighScoreRows[2].caption},
    {"Label5_2", kHighScoreRows[2].nameTag},
    {"Label7_2", kHighScoreRows[2].name},
    {"Label6_2", kHighScoreRows[2].scoreTag},
    {"Label8_2", kHighScoreRows[2].score},
    {"outlineEngine", kEngineOutline},
    {"outlineGauges", kGaugesOutline},
    {"outlineHighScores", kHighScoresOutline},
    {"surface", kSurfaceSprite},
    {"flame", kFlameSprite},
    {"lander", kLanderSprite},
    {"wreck", kWreckSprite},
    {"starField", kStarField},
    {"Form3", kAboutBox},
    {"Form3_Label1_0", kAboutTitle},
    {"Form3_Label1_1", kAboutVersion},
    {"Form3_Command1", kAboutOk},
    {"Form3_planet", kAboutPlanet},
    {"Form3_frame", kAboutFrame},
    {"Form2", kRecordDialog},
    {"Form2_Label1_0", kRecordCongratulation},
    {"Form2_Label1_1", kRecordScoreTag},
    {"Form2_Label1_3", kRecordScore},
    {"Form2_Label1_2", kRecordNameTag},
    {"Form2_Label2", kRecordHint},
    {"Form2_Command1", kRecordOk},
    {"Form2_Text1", kRecordName},
    {"Form2_planet", kRecordPlanet},
};

}  // namespace vesk::layout

#include "ui/new_record_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

#include "records/new_record.h"
#include "ui/art.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {
namespace {

// The box holds at most seven code units. What is typed, pasted or committed
// by an input method is taken as far as it fits and no further than the end
// of a character the player sees as one: an emoji of two code units (or a
// rare kanji such as 𠮷), a sequence joined by U+200D or with a skin tone, a
// flag, a letter with its combining marks. Cut there, by Qt's grapheme
// boundaries, nothing is left dangling, and what does not fit is not taken
// at all. A lone surrogate (half a character) that arrives anyway is dropped.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        if (text.size() > kMaxNameLength) {
            // The edit's insertion: what differs from the text before it.
            const qsizetype common = std::min(previous_.size(), text.size());
            qsizetype head = 0;
            while (head < common && text.at(head) == previous_.at(head)) ++head;
            qsizetype tail = 0;
            while (tail < common - head && text.at(text.size() - 1 - tail) == previous_.at(previous_.size() - 1 - tail)) {
                ++tail;
            }
            const qsizetype inserted = text.size() - head - tail;
            const qsizetype room = std::max<qsizetype>(0, kMaxNameLength - (text.size() - inserted));
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            qsizetype keep = std::min(room, inserted);
            for (; keep > 0; --keep) {
                graphemes.setPosition(head + keep);
                if (graphemes.isAtBoundary()) break;
            }
            text.remove(head + keep, inserted - keep);
            cursor = static_cast<int>(head + keep);
        }
        for (qsizetype i = 0; i < text.size();) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            if (pair) {
                i += 2;
            } else if (text.at(i).isSurrogate()) {
                text.remove(i, 1);
                if (cursor > i) --cursor;
            } else {
                ++i;
            }
        }
        previous_ = text;
        return Acceptable;
    }

private:
    mutable QString previous_;  // the text as last accepted
};

}  // namespace

NewRecordDialog::NewRecordDialog(const QString& congratulation, const QString& scoreText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VESK"));
    setWindowIcon(PlanetIcon());
    resize(TwipsRect(layout::kRecordDialog).size());
    // Not moved: Qt opens it centred over the game, wherever that stands.

    const QFont bigSerif = LayoutFont(kSerifFamily, 13.2, true);
    const QColor green(0x80, 0xFF, 0x80);
    AddLabel(this, QStringLiteral("Label1_0"), TwipsRect(layout::kRecordCongratulation), congratulation,
             LayoutFont(kMinchoFamily, 13.2, true), {QColor(0xFF, 0xFF, 0x80), {}, true, false});
    AddLabel(this, QStringLiteral("Label1_1"), TwipsRect(layout::kRecordScoreTag), QStringLiteral("Score"), bigSerif,
             {green, {}, false, false});
    AddLabel(this, QStringLiteral("Label1_3"), TwipsRect(layout::kRecordScore), scoreText, bigSerif,
             {QColor(0x80, 0xFF, 0xFF), {}, true, false});
    QLabel* nameTag = AddLabel(this, QStringLiteral("Label1_2"), TwipsRect(layout::kRecordNameTag),
                               QStringLiteral("Name"), bigSerif, {green, {}, false, false});
    SetText(AddLabel(this, QStringLiteral("Label2"), TwipsRect(layout::kRecordHint), QString(),
                     LayoutFont(kMinchoFamily, 9.6), {}),
            VESK_TEXT("NewRecordDialog", "入力文字は半角７文字以内です。"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipsRect(layout::kRecordOk));
    ok->setDefault(true);  // Enter in the name box is OK
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setGeometry(TwipsRect(layout::kRecordName));
    name_->setFont(LayoutFont(kMinchoFamily, 13.2));
    // No maxLength: it would cut inside a character before the validator
    // could see the whole insertion; the validator keeps the limit.
    name_->setValidator(new WholeCharacters(name_));
    // White with black text whatever the theme.
    QPalette white = FacePalette(Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    name_->setPalette(white);
    name_->setFocus();
    // Heard as "Name", with what it is for: a screen reader reads the
    // focused box, not the labels around it.
    nameTag->setBuddy(name_);
    name_->setAccessibleDescription(congratulation + u' ' + scoreText.trimmed());

    auto* planet = new ArtImage(QStringLiteral("planet.svg"), this);
    planet->setGeometry(TwipsRect(layout::kRecordPlanet));
}

QString NewRecordDialog::Name() const { return name_->text(); }

}  // namespace vesk

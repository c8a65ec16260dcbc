#include "ui/help_box.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/art.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {
namespace {

// The keys as ui/key_commands.cpp binds them. A key's own name is not
// translated.
const TextSource kKeys[][2] = {
    {VESK_TEXT("Help", "Space か ↑"), VESK_TEXT("Help", "押している間、点火 (ON)。離すと停止 (OFF)")},
    {{nullptr, "Enter"}, {nullptr, "START"}},
    {{nullptr, "1  2  3"}, VESK_TEXT("Help", "初級・中級・上級")},
    {{nullptr, "P"}, VESK_TEXT("Help", "一時停止・再開")},
    {{nullptr, "M"}, VESK_TEXT("Help", "音声のオン・オフ")},
    {{nullptr, "G"}, VESK_TEXT("Help", "計器とメッセージの読み上げ (スクリーンリーダー)")},
    {{nullptr, "R"}, VESK_TEXT("Help", "最後の飛行のリプレイ")},
    {{nullptr, "Esc"}, VESK_TEXT("Help", "リプレイの終了")},
    {{nullptr, "F1"}, VESK_TEXT("Help", "この遊び方")},
    {{nullptr, "Ctrl+Q"}, VESK_TEXT("Help", "終了")},
};

// The page's paragraphs; each a text of its own, so a translator never
// meets the markup around it.
const TextSource kParagraphs[] = {
    VESK_TEXT("Help", "着陸船を月面にゆっくり降ろすゲームです。"),
    VESK_TEXT("Help", "LEVEL を選んで START を押すと、着陸船が落ち始めます。"
                      "重力で、落ちる速さはだんだん速くなります。"
                      "ON でロケットに点火すると、重力で速くなるのと同じだけ遅くなり、燃料が減ります。"
                      "OFF で止めます。燃料がなくなると、もう点火できません。"),
    VESK_TEXT("Help", "燃料は初級が 100%、中級が 75%、上級が 65% で、上級は落ち始めも速くなります。"),
    VESK_TEXT("Help", "着陸速度が 20 以下なら着陸成功、20 を超えると着陸失敗です。"),
};

QString HelpText() {
    QString keys;
    for (const auto& key : kKeys) {
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Tr(key[0]).toHtmlEscaped(), Tr(key[1]).toHtmlEscaped());
    }
    QString text;
    for (const TextSource& paragraph : kParagraphs) text += QStringLiteral("<p>%1</p>").arg(Tr(paragraph));
    return text +
           QStringLiteral("<p><b>%1</b> %2<br>%3</p><p>%4</p><p><b>%5</b> %6</p>"
                          "<table cellspacing=\"0\" cellpadding=\"2\">%7</table>")
               .arg(Tr(VESK_TEXT("Help", "得点 = 100 − 5 × 着陸速度")),
                    Tr(VESK_TEXT("Help", "(小数点以下は切り捨て)")),
                    Tr(VESK_TEXT("Help", "着陸速度は小数まで計算するので、「着陸速度は 0です。」でも 100 点とは限りません。")),
                    Tr(VESK_TEXT("Help", "そのクラスの記録を超えると、名前を残せます (半角 7 文字まで)。")),
                    Tr(VESK_TEXT("Help", "キー")),
                    Tr(VESK_TEXT("Help", "(どのボタンにフォーカスがあっても使えます)")), keys);
}

}  // namespace

HelpBox::HelpBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("help"));
    SetWindowTitle(this, VESK_TEXT("Help", "遊び方"));
    setWindowIcon(PlanetIcon());

    text_ = new QLabel(HelpText(), this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setFont(LayoutFont(kPGothicFamily, 10.2));
    text_->setFixedWidth(Px(6000));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HelpBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        text_->setText(HelpText());
    }
}

}  // namespace vesk

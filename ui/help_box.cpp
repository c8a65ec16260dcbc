#include "ui/help_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/art.h"
#include "ui/twips_layout.h"

namespace vesk {
namespace {

// The keys as ui/key_commands.cpp binds them.
const char16_t* const kKeys[][2] = {
    {u"Space か ↑", u"押している間、点火 (ON)。離すと停止 (OFF)"},
    {u"Enter", u"START"},
    {u"1  2  3", u"初級・中級・上級"},
    {u"P", u"一時停止・再開"},
    {u"M", u"音声のオン・オフ"},
    {u"G", u"計器とメッセージの読み上げ (スクリーンリーダー)"},
    {u"R", u"最後の飛行のリプレイ"},
    {u"Esc", u"リプレイの終了"},
    {u"F1", u"この遊び方"},
    {u"Ctrl+Q", u"終了"},
};

QString HelpText() {
    QString keys;
    for (const auto& key : kKeys) {
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf16(key[0]).toHtmlEscaped(), QString::fromUtf16(key[1]).toHtmlEscaped());
    }
    return QStringLiteral(
               "<p>着陸船を月面にゆっくり降ろすゲームです。</p>"
               "<p>LEVEL を選んで START を押すと、着陸船が落ち始めます。"
               "重力で、落ちる速さはだんだん速くなります。"
               "ON でロケットに点火すると、重力で速くなるのと同じだけ遅くなり、燃料が減ります。"
               "OFF で止めます。燃料がなくなると、もう点火できません。</p>"
               "<p>燃料は初級が 100%、中級が 75%、上級が 65% で、上級は落ち始めも速くなります。</p>"
               "<p>着陸速度が 20 以下なら着陸成功、20 を超えると着陸失敗です。</p>"
               "<p><b>得点 = 100 − 5 × 着陸速度</b> (小数点以下は切り捨て)<br>"
               "着陸速度は小数まで計算するので、「着陸速度は 0です。」でも 100 点とは限りません。</p>"
               "<p>そのクラスの記録を超えると、名前を残せます (半角 7 文字まで)。</p>"
               "<p><b>キー</b> (どのボタンにフォーカスがあっても使えます)</p>"
               "<table cellspacing=\"0\" cellpadding=\"2\">%1</table>")
        .arg(keys);
}

}  // namespace

HelpBox::HelpBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("遊び方"));
    setWindowIcon(PlanetIcon());

    auto* text = new QLabel(HelpText(), this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setFont(LayoutFont(kPGothicFamily, 10.2));
    text->setFixedWidth(Px(6000));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vesk

/*
 * Builds the help dialog's page as rich text from the session's help texts, translating each text
 * separately. The constructor puts the label above one default OK button and fixes the dialog's
 * size to its contents. On a language change, the title is translated again and the whole page is
 * rebuilt.
 */
#include "ui/help_box.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/session_texts.h"
#include "ui/art.h"
#include "ui/translation.h"
#include "ui/twips_layout.h"

namespace vesk {
namespace {

// The session's help page as rich text; each text is translated alone, so
// a translator never meets the markup around it.
QString HelpText() {
    const HelpPage& page = Help();
    QString keys;
    for (const HelpPage::Key& key : page.keys) {
        // Key names and their meanings are HTML-escaped, so characters such as < or & appear as
        // text inside the table cells.
        keys += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Translated(key.key).toHtmlEscaped(), Translated(key.what).toHtmlEscaped());
    }
    QString text;
    for (const Text& paragraph : page.paragraphs) text += QStringLiteral("<p>%1</p>").arg(Translated(paragraph));
    // The keys table built above fills the last placeholder, %7, so it ends the page.
    return text +
           QStringLiteral("<p><b>%1</b> %2<br>%3</p><p>%4</p><p><b>%5</b> %6</p>"
                          "<table cellspacing=\"0\" cellpadding=\"2\">%7</table>")
               .arg(Translated(page.score), Translated(page.scoreNote), Translated(page.speedNote),
                    Translated(page.recordNote), Translated(page.keysTitle), Translated(page.keysNote), keys);
}

}  // namespace

HelpBox::HelpBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("help"));
    SetWindowTitle(this, Help().title.source);
    setWindowIcon(PlanetIcon());

    text_ = new QLabel(HelpText(), this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setFont(LayoutFont(kPGothicFamily, 10.2));
    // A fixed width with word wrap lets the label grow only in height; SetFixedSize below then
    // sizes the dialog to fit it.
    text_->setFixedWidth(Px(6000));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    // As the default button, OK takes Enter.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HelpBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The label holds text that was translated when it was set, so it gets a freshly built page.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        text_->setText(HelpText());
    }
}

}  // namespace vesk

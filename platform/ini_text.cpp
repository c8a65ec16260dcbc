#include "platform/ini_text.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace vesk {
namespace {

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void AppendHexEscape(QByteArray& out, char16_t c) {
    out += "\\x";
    out += QByteArray::number(c, 16);
}

// Letters, digits, _ - . as they are; / as \; anything else as %XX or %UXXXX.
void AppendKey(QByteArray& out, const QString& key) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U";
            out += QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

// One text, escaped; quoted when it holds ; , = or starts or ends with a blank.
void AppendText(QByteArray& out, const QString& text) {
    // Qt keeps these forms in Latin-1 with \x escapes above 0x7E.
    const bool utf8 = !(text.startsWith(QStringLiteral("@ByteArray(")) || text.startsWith(QStringLiteral("@Variant(")) ||
                        text.startsWith(QStringLiteral("@DateTime(")));
    const qsizetype start = out.size();
    bool quote = false;
    bool escapeHexDigit = false;  // a digit after \x.. would join the escape
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=') quote = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            AppendHexEscape(out, c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case u'\0': out += "\\0"; escapeHexDigit = true; break;
            case u'\a': out += "\\a"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'\v': out += "\\v"; break;
            case u'"':
            case u'\\':
                out += '\\';
                out += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                    AppendHexEscape(out, c);
                    escapeHexDigit = true;
                } else if (!utf8) {
                    out += static_cast<char>(c);
                } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                    out += text.sliced(i, 2).toUtf8();
                    ++i;
                } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
                    // QSettings drops a U+FEFF that starts a value as a
                    // byte-order mark; as an escape it is always kept.
                    AppendHexEscape(out, c);
                    escapeHexDigit = true;
                } else {
                    out += QString(QChar(c)).toUtf8();
                }
        }
    }
    if (quote || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString Latin1(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// A single value in QSettings' text form.
QString VariantText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType: return QStringLiteral("@Invalid()");
        case QMetaType::QByteArray: return QStringLiteral("@ByteArray(") + Latin1(value.toByteArray()) + u')';
        // Numbers and truth values are kept whole in @Variant, not as text:
        // QSettings reads them only from there, and reads text back as text.
        case QMetaType::QString: {
            const QString text = value.toString();
            if (text.contains(QChar::Null)) return QStringLiteral("@String(") + text + u')';
            return text.startsWith(u'@') ? u'@' + text : text;
        }
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
        }
        case QMetaType::QSize: {
            const QSize s = value.toSize();
            return QString::asprintf("@Size(%d %d)", s.width(), s.height());
        }
        case QMetaType::QPoint: {
            const QPoint p = value.toPoint();
            return QString::asprintf("@Point(%d %d)", p.x(), p.y());
        }
        default: {
            const bool dateTime = value.typeId() == QMetaType::QDateTime;
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
            return (dateTime ? QStringLiteral("@DateTime(") : QStringLiteral("@Variant(")) + Latin1(bytes) + u')';
        }
    }
}

// An item of a list. QSettings reads a list with any @-form item as a list
// of variants: so a list of texts keeps each text plain (a NUL needs no
// @String there, its escape reads back), and a list of variants keeps its
// texts in @String, or it would read back as texts.
QString ListItemText(const QVariant& item, bool variants) {
    if (item.typeId() != QMetaType::QString) return VariantText(item);
    const QString text = item.toString();
    if (variants) return QStringLiteral("@String(") + text + u')';
    return text.startsWith(u'@') ? u'@' + text : text;
}

void AppendValue(QByteArray& out, const QVariant& value) {
    const bool variants = value.typeId() == QMetaType::QVariantList;
    const bool list = value.typeId() == QMetaType::QStringList || (variants && value.toList().size() != 1);
    if (!list) {
        AppendText(out, VariantText(value));
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) out += "@Invalid()";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0) out += ", ";
        AppendText(out, ListItemText(items.at(i), variants));
    }
}

}  // namespace

QByteArray IniText(const QMap<QString, QVariant>& values) {
    // Section name -> key -> value; QMap keeps both in QString order.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section][key] = it.value();
    }

    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty()) out += '\n';
        QByteArray name;
        AppendKey(name, section.key());
        if (name.isEmpty()) {
            name = "General";
        } else if (name.compare("general", Qt::CaseInsensitive) == 0) {
            // Not to be mistaken for the keys without a section. QSettings
            // itself writes "%General" for every case, and reads it back as
            // "General".
            name = '%' + name;
        }
        out += '[' + name + "]\n";
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            AppendKey(out, key.key());
            out += '=';
            AppendValue(out, key.value());
            out += '\n';
        }
    }
    return out;
}

}  // namespace vesk

/*
 * Parses a cursor's filter text. It splits the text on the word AND, matches each part against a
 * name-equals-integer pattern and resolves the name to its index in the table's fields, throwing
 * DataError at the first bad part.
 */
#include "data/filter.h"

#include "base/errors.h"
#include "data/schema.h"

#include <QRegularExpression>

namespace vantrel::data {

std::vector<Comparison> parseFilter(const QString& text, const TableDef& table) {
    // At most eighteen digits keep every value within qint64, so toLongLong cannot overflow.
    static const QRegularExpression one(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(-?\d{1,18})\s*$)"));
    static const QRegularExpression andWord(QStringLiteral(R"(\s+and\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = text.split(andWord);
    // A blank text, or four parts or more, is refused before any part is matched.
    if (text.trimmed().isEmpty() || parts.size() > 3)
        throw DataError(QStringLiteral("Invalid filter \"%1\" on table %2").arg(text, table.name));
    std::vector<Comparison> out;
    for (const QString& part : parts) {
        const auto m = one.match(part);
        if (!m.hasMatch())
            throw DataError(QStringLiteral("Invalid filter \"%1\" on table %2").arg(text, table.name));
        const int field = table.fieldIndex(m.captured(1));
        if (field < 0)
            throw DataError(
                QStringLiteral("Field '%1' not found in table %2").arg(m.captured(1), table.name));
        out.push_back({field, m.captured(2).toLongLong()});
    }
    return out;
}

} // namespace vantrel::data

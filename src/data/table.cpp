/*
 * Keeps a cursor over one table: each move builds a one-row SELECT ordered by rowid, joining the
 * filter's equality terms with a move-specific condition, and copies the result into m_row with
 * its rowid in m_key. append and edit switch to Insert or Edit, setValue marks fields in
 * m_changed, and post writes only the marked fields and reads the row back. next, prior, locate
 * and append post pending changes before moving, while first, last and refresh drop them. Every
 * move sets m_eof and m_bof itself.
 */
#include "data/table.h"

#include "base/errors.h"
#include "data/database.h"

#include <QSqlQuery>

namespace vantrel::data {

namespace {
[[noreturn]] void raise(const QString& text) {
    throw DataError(text);
}
} // namespace

// The column list starts with rowid, so in any query built from m_columns column 0 is the key and
// field i sits at column i + 1. m_row and m_changed get one slot per field.
Table::Table(Database& db, const QString& tableName, QString objectName)
    : m_db(db), m_def(&tableDef(tableName)), m_objectName(std::move(objectName)) {
    QStringList cols{QStringLiteral("rowid")};
    for (const FieldDef& f : m_def->fields)
        cols << f.name;
    m_columns = cols.join(QStringLiteral(", "));
    m_row.resize(m_def->fields.size());
    m_changed.resize(m_def->fields.size());
}

void Table::requireActive() const {
    if (m_state == State::Inactive)
        raise(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(m_objectName));
}

int Table::field(const QString& name) const {
    const int i = m_def->fieldIndex(name);
    if (i < 0) raise(QStringLiteral("%1: Field '%2' not found").arg(m_objectName, name));
    return i;
}

// Filter terms come only while filtering is on, in the same order as filterValues gives their
// values; the two must stay in step. For a filter on one field and extra "rowid > ?", the clause
// is " WHERE <field> = ? AND rowid > ?" with values {filter value, key}.
QString Table::whereClause(const QString& extra) const {
    QStringList parts;
    if (m_filtered)
        for (const Comparison& c : m_filter)
            parts << m_def->fields[c.field].name + QStringLiteral(" = ?");
    if (!extra.isEmpty()) parts << extra;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QVariantList Table::filterValues() const {
    QVariantList v;
    if (m_filtered)
        for (const Comparison& c : m_filter)
            v << c.value;
    return v;
}

// Moves to the first row of the filter that also meets `extra`; false (and the cursor
// unchanged) when there is none.
bool Table::fetch(const QString& extra, const QVariantList& extraValues, bool descending) {
    // With descending set, LIMIT 1 yields the highest matching rowid; last and prior rely on this.
    const QString sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid %4 LIMIT 1")
                            .arg(m_columns, m_def->name, whereClause(extra),
                                 descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // Filter values are bound before the extra ones, matching the order whereClause puts the terms
    // in.
    QSqlQuery& q = m_db.run(sql, filterValues() + extraValues);
    const bool found = q.next();
    if (found) {
        m_key = q.value(0).toLongLong();
        for (size_t i = 0; i < m_row.size(); ++i)
            m_row[i] = q.value(static_cast<int>(i) + 1);
    }
    q.finish();
    return found;
}

std::vector<Row> Table::rows(const QStringList& fields) const {
    requireActive();
    // The names follow the table definition's order, not the order of `fields`, and a requested
    // name matching no field is skipped silently. One list is shared by every Row returned.
    auto names = std::make_shared<QStringList>();
    for (const FieldDef& f : m_def->fields)
        if (fields.isEmpty() || fields.contains(f.name, Qt::CaseInsensitive)) *names << f.name;
    std::vector<Row> out;
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
                                .arg(names->join(QStringLiteral(", ")), m_def->name, whereClause({})),
                            filterValues());
    const int count = static_cast<int>(names->size());
    while (q.next()) {
        std::vector<QVariant> values(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            values[static_cast<size_t>(i)] = q.value(i);
        out.emplace_back(names, std::move(values));
    }
    q.finish();
    return out;
}

QVariant Row::value(const QString& name) const {
    qsizetype i = 0;
    while (i < m_fields->size() && m_fields->at(i).compare(name, Qt::CaseInsensitive) != 0)
        ++i;
    // Reaching the end means no read name matched, ignoring case.
    if (i == m_fields->size()) throw DataError(QStringLiteral("Field '%1' was not read").arg(name));
    return m_values[static_cast<size_t>(i)];
}

void Table::clearRow() {
    m_key = -1;
    for (auto& v : m_row)
        v = QVariant();
}

// Opening lands on the first row; on an empty table m_key stays -1 and eof is true.
void Table::open() {
    if (!m_db.isOpen()) raise(QStringLiteral("%1: the data store is not open").arg(m_objectName));
    m_state = State::Browse;
    first();
}

void Table::close() {
    m_state = State::Inactive;
    clearRow();
    m_eof = m_bof = true;
}

void Table::reopen() {
    close();
    open();
}

// Pending changes in Edit or Insert are dropped here, not posted.
void Table::first() {
    requireActive();
    if (m_state != State::Browse) cancel();
    if (!fetch({}, {}, false)) clearRow();
    m_bof = true;
    // Right after first, eof is true only when no row matched.
    m_eof = m_key < 0;
}

void Table::last() {
    requireActive();
    if (m_state != State::Browse) cancel();
    if (!fetch({}, {}, true)) clearRow();
    m_eof = true;
    m_bof = m_key < 0;
}

// Pending changes are posted before moving. When there is no later row, fetch leaves the cursor on
// the current row and only eof is set.
void Table::next() {
    requireActive();
    if (m_state != State::Browse) post();
    if (m_key < 0) {
        m_eof = true;
        return;
    }
    m_bof = false;
    if (!fetch(QStringLiteral("rowid > ?"), {m_key}, false)) m_eof = true;
}

void Table::prior() {
    requireActive();
    if (m_state != State::Browse) post();
    if (m_key < 0) {
        m_bof = true;
        return;
    }
    m_eof = false;
    if (!fetch(QStringLiteral("rowid < ?"), {m_key}, true)) m_bof = true;
}

// Stops at an end: from the third of five rows, moveBy(5) reaches the fifth after two steps, and
// the third call finds nothing, sets eof and ends the loop.
void Table::moveBy(int n) {
    for (; n > 0 && !m_eof; --n)
        next();
    for (; n < 0 && !m_bof; ++n)
        prior();
}

void Table::refresh() {
    requireActive();
    if (m_state != State::Browse) cancel();
    // Reads the current row again, or the next one when the current row has been deleted
    // meanwhile. Only when neither exists does it go back to the first row.
    if (m_key >= 0 && fetch(QStringLiteral("rowid >= ?"), {m_key}, false)) return;
    first();
}

int Table::rowCount() {
    requireActive();
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT count(*) FROM %1%2").arg(m_def->name, whereClause({})),
                            filterValues());
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return n;
}

void Table::setFilter(const QString& text) {
    // parseFilter runs before anything is assigned, so a text it rejects leaves both the filter
    // and its text unchanged.
    m_filter = parseFilter(text, *m_def);
    m_filterText = text;
    if (m_filtered && active()) first();
}

void Table::setFiltered(bool on) {
    // Turning filtering on needs a parsed filter; turning it off is always allowed.
    if (on && m_filter.empty()) raise(QStringLiteral("%1: no filter is set").arg(m_objectName));
    m_filtered = on;
    if (active()) first();
}

bool Table::locate(const QString& name, const QVariant& value) {
    requireActive();
    if (m_state != State::Browse) post();
    const FieldDef& f = m_def->fields[field(name)];
    QVariant key = value;
    // For a non-text field, a string is trimmed and read as a number, so "12 " matches 12; a
    // string that is no number returns false without moving. Other values pass as given, and text
    // fields compare as strings.
    if (!isTextType(f.type)) {
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            const double number = value.toString().trimmed().toDouble(&ok);
            if (!ok) return false;
            key = number;
        }
    } else {
        key = value.toString();
    }
    if (!fetch(f.name + QStringLiteral(" = ?"), {key}, false)) return false;
    // A found row is inside the table, so neither end flag holds.
    m_eof = m_bof = false;
    return true;
}

QVariant Table::value(const QString& name) const {
    requireActive();
    return m_row[field(name)];
}

bool Table::isNull(const QString& name) const {
    return value(name).isNull();
}
QString Table::text(const QString& name) const {
    return value(name).toString();
}
int Table::integer(const QString& name) const {
    return value(name).toInt();
}
double Table::number(const QString& name) const {
    return value(name).toDouble();
}
bool Table::boolean(const QString& name) const {
    return value(name).toInt() != 0;
}

void Table::setValue(const QString& name, const QVariant& v) {
    // The name is checked first, so an unknown field throws even outside Edit and Insert.
    const int i = field(name);
    if (m_state != State::Edit && m_state != State::Insert)
        raise(QStringLiteral("%1: Dataset not in edit or insert mode").arg(m_objectName));
    if (m_def->fields[i].type == FieldType::AutoInc)
        raise(QStringLiteral("%1: Field '%2' cannot be modified").arg(m_objectName, name));
    // Booleans are stored as 1 or 0, while a null stays null.
    m_row[i] = m_def->fields[i].type == FieldType::Boolean && !v.isNull() ? QVariant(v.toBool() ? 1 : 0) : v;
    m_changed[i] = true;
}

// Insert starts with every field null and unmarked. m_key keeps the previous row's key until post,
// so cancel returns to that row.
void Table::append() {
    requireActive();
    if (m_state != State::Browse) post();
    for (auto& v : m_row)
        v = QVariant();
    std::fill(m_changed.begin(), m_changed.end(), false);
    m_state = State::Insert;
}

void Table::edit() {
    requireActive();
    // Calling edit again while editing or inserting keeps the marks already made.
    if (m_state == State::Insert || m_state == State::Edit) return;
    if (m_key < 0) raise(QStringLiteral("%1: Cannot edit an empty dataset").arg(m_objectName));
    std::fill(m_changed.begin(), m_changed.end(), false);
    m_state = State::Edit;
}

void Table::post() {
    requireActive();
    if (m_state == State::Browse) return;
    QStringList cols, marks;
    QVariantList values;
    for (size_t i = 0; i < m_row.size(); ++i) {
        if (!m_changed[i]) continue;
        cols << m_def->fields[i].name;
        marks << QStringLiteral("?");
        values << m_row[i];
    }
    // An insert with no field set uses DEFAULT VALUES so the table's defaults apply; the new rowid
    // then becomes the current key.
    if (m_state == State::Insert) {
        const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_def->name)
                                           : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                 .arg(m_def->name, cols.join(QStringLiteral(", ")),
                                                      marks.join(QStringLiteral(", ")));
        QSqlQuery& q = m_db.run(sql, values);
        const qint64 key = q.lastInsertId().toLongLong();
        q.finish();
        m_key = key;
    } else if (!cols.isEmpty()) {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral(" = ?");
        QSqlQuery& q = m_db.run(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(m_def->name, sets.join(QStringLiteral(", "))),
                                values << m_key);
        q.finish();
    }
    m_state = State::Browse;
    // Reading the row back brings defaults and stored forms, such as booleans as 0 or 1, into
    // m_row.
    reload();
}

// Reads the current row again, as it now stands in the file.
void Table::reload() {
    // The read ignores the filter, so a posted row outside the filter stays current until the next
    // move.
    if (m_key < 0) return;
    QSqlQuery& q =
        m_db.run(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(m_columns, m_def->name), {m_key});
    if (q.next())
        for (size_t i = 0; i < m_row.size(); ++i)
            m_row[i] = q.value(static_cast<int>(i) + 1);
    q.finish();
    m_eof = m_bof = false;
}

void Table::cancel() {
    if (m_state == State::Edit || m_state == State::Insert) {
        m_state = State::Browse;
        // The cursor returns to its row, or to the next one if that row is gone, and is emptied
        // when neither exists.
        if (m_key >= 0 && !fetch(QStringLiteral("rowid >= ?"), {m_key}, false)) clearRow();
    }
}

void Table::remove() {
    requireActive();
    // Removing an unposted insert only discards it.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // An edit in progress is dropped without being written.
    m_state = State::Browse;
    if (m_key < 0) raise(QStringLiteral("%1: Cannot delete from an empty dataset").arg(m_objectName));
    const qint64 gone = m_key;
    m_db.run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_def->name), {gone}).finish();
    // The next row becomes current; after the last row, the one before it.
    if (fetch(QStringLiteral("rowid > ?"), {gone}, false)) {
        m_eof = m_bof = false;
    } else if (fetch(QStringLiteral("rowid < ?"), {gone}, true)) {
        m_eof = true;
        m_bof = false;
    } else {
        clearRow();
        m_eof = m_bof = true;
    }
}

} // namespace vantrel::data

#pragma once
// The list of the History page: a table over the dose log that reads the rows a screenful at a
// time, so that a period of any length opens at once and the memory does not grow with the log.
// It looks and answers like the other pages' lists: a title row, whole-row selection, sorting by
// a clicked column title, rows numbered from 1.
#include "plans/doselog.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QTableView>
#include <optional>

namespace vantrel {

namespace data {
class Database;
}

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColDate, ColTime, ColItem, ColAnswer, ColAnswered, ColNote, ColCount };
    // Rows read at once, and how many such slices are kept.
    static constexpr int kSlice = 100;
    static constexpr int kSlicesKept = 8;

    explicit HistoryModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The rows of a profile and period; nothing read yet but their number.
    void setQuery(data::Database* db, int patientRef, double from, double to);
    void setOrder(int column, Qt::SortOrder order);
    // Reads the number of rows again, and drops what was read: the log changed.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override { setOrder(column, order); }

    // A row of the log by its place in the list (0-based), read when not yet read.
    std::optional<plans::DoseLogRow> rowAt(int row) const;
    QString cellText(int row, int column) const;
    // How many rows are held in memory now.
    int rowsHeld() const;
    // Every row of the period in the list's order, a slice at a time.
    void forEachRow(const std::function<void(const plans::DoseLogRow&)>& each) const;

private:
    data::Database* m_db = nullptr;
    int m_patientRef = -1;
    double m_from = 0, m_to = 0;
    int m_count = 0;
    plans::DoseLog::Order m_order = plans::DoseLog::Order::Time;
    bool m_descending = true;
    mutable QHash<int, QList<plans::DoseLogRow>> m_slices;
    mutable QList<int> m_recent; // slice numbers, the most recently used last
};

class HistoryGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString caption;
        int width;
    };

    explicit HistoryGrid(QWidget* parent = nullptr);
    HistoryModel* historyModel() const { return m_model; }
    QList<Column> columns() const;

    // The rows shown, numbered from 1 as the other lists do.
    int shownRows() const { return m_model->rowCount(); }
    QString cell(int shownRow, int column) const { return m_model->cellText(shownRow - 1, column); }
    int selectedRow() const;
    void selectShownRow(int shownRow);
    // A click on a column title, as a person makes it: sorts by that column, again reversed.
    void clickHeader(int column);

signals:
    void selectionMoved();
    void dblClickCell(int row, int column);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The dates, times and answers as wide as their longest form; the names and the note share
    // what is left, so every column is in sight at the window's first size.
    void fitColumns();

    HistoryModel* m_model;
};

} // namespace vantrel

#pragma once
// A picture of a period: one small square a day, in rows of a week, coloured by how many of the
// day's doses were taken, and marked by a shape as well (a tick, a bar, a cross); each square's
// tooltip says the day's doses. The arrows move among the days and Return shows that text.
#include "widgets/accessible.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace vantrel {

class DaySquares : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    enum class Kind { NoDoses, NoneTaken, SomeTaken, AllTaken };
    struct Day {
        QDate date;
        Kind kind = Kind::NoDoses;
        QString tooltip;
    };

    explicit DaySquares(QWidget* parent = nullptr);

    void setDays(const QList<Day>& days);
    const QList<Day>& days() const { return m_days; }
    // A day's tooltip: its own text, or, where it has none, what the provider says when asked
    // (so that a year of days need not have its doses read before anyone points at one).
    std::function<QString(const Day&)> tooltipProvider;
    QString tooltipAt(int index) const;
    // The colours of the kinds, from the colour scheme of the page.
    void setColours(const QColor& all, const QColor& some, const QColor& none, const QColor& empty);
    QColor colourOf(Kind kind) const;
    // The day under a point of the widget, -1 when none.
    int dayAt(const QPoint& p) const;
    QRect squareOf(int index) const;

    static constexpr int kSquare = 14;
    static constexpr int kGap = 3;

    int paintedCount() const override { return static_cast<int>(m_days.size()); }
    QString paintedName(int index) const override;
    QRect paintedRect(int index) const override { return squareOf(index); }
    int paintedCurrent() const override { return m_current < m_days.size() ? m_current : -1; }
    QAccessible::Role paintedRole() const override { return QAccessible::ListItem; }
    QAccessible::Role containerRole() const override { return QAccessible::List; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int columns() const;

    QList<Day> m_days;
    QColor m_all, m_some, m_none, m_empty;
    int m_current = 0;
};

} // namespace vantrel

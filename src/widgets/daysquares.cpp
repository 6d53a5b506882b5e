/*
 * Paints a period as one square per day, coloured and marked by how its doses went, and lets the
 * keyboard walk the squares. columns() sets the grid width and squareOf maps an index to its
 * rectangle; painting, hit testing, key moves and the accessible rectangles all share them.
 * setDays replaces the list and puts the keyboard on the last day. Tooltip text comes from the day
 * itself or, failing that, from tooltipProvider.
 */
#include "widgets/daysquares.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

namespace vantrel {

DaySquares::DaySquares(QWidget* parent)
    : QWidget(parent), m_all(QColor(0x2e, 0x7d, 0x32)), m_some(QColor(0x9c, 0xcc, 0x65)),
      m_none(QColor(0xe5, 0x73, 0x73)), m_empty(QColor(0xf0, 0xf0, 0xf0)) {
    installAccessibleInterfaces();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

void DaySquares::setDays(const QList<Day>& days) {
    m_days = days;
    // With an empty list m_current becomes 0, which paintedCurrent reports as -1, so no ring is
    // drawn and no square is announced.
    m_current = std::max(0, static_cast<int>(days.size()) - 1); // the keyboard starts on the last day
    updateGeometry();
    update();
}

void DaySquares::setColours(const QColor& all, const QColor& some, const QColor& none, const QColor& empty) {
    m_all = all;
    m_some = some;
    m_none = none;
    m_empty = empty;
    update();
}

QColor DaySquares::colourOf(Kind kind) const {
    switch (kind) {
    case Kind::AllTaken:
        return m_all;
    case Kind::SomeTaken:
        return m_some;
    case Kind::NoneTaken:
        return m_none;
    case Kind::NoDoses:
        break;
    }
    return m_empty;
}

// A week a row while the days are few; a long period fills the width.
int DaySquares::columns() const {
    // For a width of 300, (300 + 3) / 17 = 17 squares fit, trimmed to 14 so that rows stay whole
    // weeks; 31 days or fewer always use 7.
    const int fit = std::max(7, (width() + kGap) / (kSquare + kGap));
    return m_days.size() <= 31 ? 7 : std::max(7, fit - fit % 7);
}

QRect DaySquares::squareOf(int index) const {
    const int c = columns();
    // Index 9 in 7 columns lands in row 1, column 2, at (34, 17).
    return QRect((index % c) * (kSquare + kGap), (index / c) * (kSquare + kGap), kSquare, kSquare);
}

int DaySquares::dayAt(const QPoint& p) const {
    for (int i = 0; i < m_days.size(); ++i)
        if (squareOf(i).contains(p)) return i;
    return -1;
}

int DaySquares::heightForWidth(int width) const {
    // Repeats the rule of columns() for a given width rather than the current one, so the two must
    // change together. Forty days at width 300 give 14 columns and 3 rows, so 51 pixels; an empty
    // list still keeps one row.
    const int fit = std::max(7, (width + kGap) / (kSquare + kGap));
    const int c = m_days.size() <= 31 ? 7 : std::max(7, fit - fit % 7);
    const int rows = std::max<int>(1, (m_days.size() + c - 1) / c);
    return rows * (kSquare + kGap);
}

QSize DaySquares::sizeHint() const {
    // The width is one week of squares; the height is taken at the current width, or at a week's
    // width if the widget is narrower.
    return QSize(7 * (kSquare + kGap), heightForWidth(std::max(width(), 7 * (kSquare + kGap))));
}

void DaySquares::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < m_days.size(); ++i) {
        const QRect r = squareOf(i);
        p.fillRect(r, colourOf(m_days[i].kind));
        p.setPen(colourOf(m_days[i].kind).darker(140));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Each kind has a shape of its own, so that no day is told by its colour alone; the shape
        // is dark on a light square and white on a dark one.
        const QColor fill = colourOf(m_days[i].kind);
        const QColor mark = fill.lightnessF() > 0.55 ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white);
        switch (m_days[i].kind) {
        case Kind::NoneTaken:
            // Not one taken: crossed, so it never passes for a day without doses.
            p.setPen(QPen(mark, 1.5));
            p.drawLine(r.topLeft() + QPoint(3, 3), r.bottomRight() - QPoint(3, 3));
            p.drawLine(r.topRight() + QPoint(-3, 3), r.bottomLeft() + QPoint(3, -3));
            break;
        case Kind::SomeTaken:
            p.setPen(QPen(mark, 2));
            p.drawLine(r.left() + 3, r.center().y(), r.right() - 3, r.center().y());
            break;
        case Kind::AllTaken:
            p.setPen(QPen(mark, 2));
            p.drawPolyline(QPolygon(
                {r.topLeft() + QPoint(3, 7), r.topLeft() + QPoint(6, 10), r.topLeft() + QPoint(11, 4)}));
            break;
        case Kind::NoDoses:
            break;
        }
    }
    // The 2-pixel highlight sits one pixel outside the square and shows only while the widget has
    // focus and a current day exists.
    if (hasFocus() && paintedCurrent() >= 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(squareOf(m_current).adjusted(-1, -1, 0, 0));
    }
}

QString DaySquares::paintedName(int index) const {
    if (index < 0 || index >= m_days.size()) return {};
    const Day& d = m_days[index];
    QString kind;
    switch (d.kind) {
    case Kind::AllTaken:
        kind = tr("all doses taken");
        break;
    case Kind::SomeTaken:
        kind = tr("some doses taken");
        break;
    case Kind::NoneTaken:
        kind = tr("no dose taken");
        break;
    case Kind::NoDoses:
        kind = tr("no doses");
        break;
    }
    //: A day square of History, as a screen reader says it: the day, then how its doses went.
    return tr("%1: %2").arg(QLocale().toString(d.date, QLocale::LongFormat), kind);
}

void DaySquares::keyPressEvent(QKeyEvent* e) {
    int to = m_current;
    switch (e->key()) {
    case Qt::Key_Left:
        --to;
        break;
    case Qt::Key_Right:
        ++to;
        break;
    case Qt::Key_Up:
        // Up and Down move by a whole row, so by a week while there are 31 days or fewer.
        to -= columns();
        break;
    case Qt::Key_Down:
        to += columns();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (paintedCurrent() >= 0)
            QToolTip::showText(mapToGlobal(squareOf(m_current).bottomRight()), tooltipAt(m_current), this);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // A move off either end is dropped rather than wrapped: on day 9 of 10 with 7 columns, Down
    // asks for 16 and nothing happens.
    if (to < 0 || to >= m_days.size()) return;
    m_current = to;
    update();
    tellPaintedFocus(this, m_current);
}

void DaySquares::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    tellPaintedFocus(this, paintedCurrent());
}

void DaySquares::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

QString DaySquares::tooltipAt(int index) const {
    if (index < 0 || index >= m_days.size()) return {};
    const Day& d = m_days[index];
    // The provider is asked only when the day has no text of its own and a provider is set;
    // otherwise the day's own text, possibly empty, is returned.
    return d.tooltip.isEmpty() && tooltipProvider ? tooltipProvider(d) : d.tooltip;
}

bool DaySquares::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = dayAt(help->pos());
        if (i >= 0)
            QToolTip::showText(help->globalPos(), tooltipAt(i), this, squareOf(i));
        else
            QToolTip::hideText();
        // The event counts as handled either way, so the widget's own toolTip property is never
        // shown over the squares.
        return true;
    }
    return QWidget::event(e);
}

} // namespace vantrel

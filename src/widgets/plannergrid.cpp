/*
 * Draws a day planner of one or more day columns and lays out its items. PlannerGrid holds the
 * days, items, captions and row scale, and owns a Header that paints the day captions, a Canvas
 * inside a scroll area that paints hours and items and handles keys and tooltips, and two arrow
 * buttons that turn the days. placedItems is the single layout of items into rectangles; painting,
 * tooltips, accessible names and keyboard moves each rebuild it per call, so their indexes agree
 * only while items and sizes stay unchanged between calls.
 */
#include "widgets/plannergrid.h"

#include "core/datetime.h"
#include "core/plannerlayout.h"
#include "widgets/accessible.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace vantrel {

namespace {
const QColor kSilver(192, 192, 192);
const QColor kLines(210, 210, 210);
// Minutes from midnight bounding the band painted white; the rest of each day is silver.
constexpr int kActiveFrom = 8 * 60, kActiveTo = 17 * 60;
// Pixels left unused at the right of each day column.
constexpr int kItemGap = 11;
// The narrowest an item gets before crowded lanes start to overlap.
constexpr int kMinItemWidth = 36;
// Width of the coloured strip at each item's left edge.
constexpr int kTrack = 6;

QString hourText(int hour) {
    if (!dt::shownHoursAreTwelve()) return QString::number(hour);
    // With twelve-hour hours, 0 and 12 read 12 and 13 reads 1.
    const int h = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(h);
}
} // namespace

// The captions over the day columns.
class PlannerGrid::Header : public QWidget {
public:
    explicit Header(PlannerGrid* grid) : QWidget(grid), m_grid(grid) { setFixedHeight(grown(kHeader, this)); }
    static QFont captionFont(const QFont& base) {
        QFont f = base;
        f.setPointSizeF(f.pointSizeF() * 0.85);
        return f;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setFont(captionFont(font()));
        // The header starts where the day columns start, beside the navigation buttons.
        const int columns = std::max(1, m_grid->m_days);
        // columnWidth uses the scroll viewport, which the canvas fills, so the captions line up
        // with the canvas columns.
        const int width = m_grid->columnWidth();
        for (int c = 0; c < columns; ++c) {
            const QRect r(c * width, 0, width, height());
            p.setPen(kLines);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r, Qt::AlignCenter, m_grid->shownCaption(c));
        }
    }

private:
    PlannerGrid* m_grid;
};

// The day itself: hours, rows and items. The keyboard moves among the items with the arrows
// (Left and Right turn the day) and Return shows the whole of the item it is on.
class PlannerGrid::Canvas : public QWidget, public PaintedItems {
public:
    explicit Canvas(PlannerGrid* grid) : QWidget(grid), m_grid(grid) {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(PlannerGrid::tr("Day planner"));
    }

    // Each accessible call rebuilds the whole layout; indexes run column by column, and within a
    // column in item order.
    int paintedCount() const override { return static_cast<int>(m_grid->placedItems().size()); }
    QString paintedName(int index) const override {
        const auto placed = m_grid->placedItems();
        if (index < 0 || index >= placed.size()) return {};
        const PlannerItem* item = placed[index].second;
        //: A plan in the day planner, as a screen reader says it: its time, then its text.
        return PlannerGrid::tr("%1: %2").arg(dt::shownTime(item->start, QStringLiteral("h:mm AP")),
                                             item->subject.isEmpty() ? PlannerGrid::tr("(no name)")
                                                                     : item->subject);
    }
    QRect paintedRect(int index) const override {
        const auto placed = m_grid->placedItems();
        return index >= 0 && index < placed.size() ? placed[index].first : QRect();
    }
    // A stale index, left after items were removed, reads as no current item.
    int paintedCurrent() const override { return m_current < paintedCount() ? m_current : -1; }

    void moveTo(int index) {
        const int count = paintedCount();
        if (count == 0) return;
        // Clamping keeps Up on the first item and Down on the last in place; the vertical margin
        // of half the item height plus 8 keeps the whole item, with a little room, in view.
        m_current = std::clamp(index, 0, count - 1);
        m_grid->m_scroll->ensureVisible(paintedRect(m_current).center().x(),
                                        paintedRect(m_current).center().y(), 0,
                                        paintedRect(m_current).height() / 2 + 8);
        update();
        tellPaintedFocus(this, m_current);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Down:
            moveTo(m_current + 1);
            return;
        case Qt::Key_Up:
            moveTo(m_current - 1);
            return;
        case Qt::Key_Home:
            moveTo(0);
            return;
        case Qt::Key_End:
            moveTo(paintedCount() - 1);
            return;
        case Qt::Key_Left:
            m_grid->previous();
            // Turning the day puts the keyboard back on the first item without announcing it.
            m_current = 0;
            update();
            return;
        case Qt::Key_Right:
            m_grid->next();
            m_current = 0;
            update();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The whole of the item the keyboard is on, even where others overlap it.
            if (paintedCurrent() >= 0) {
                const auto placed = m_grid->placedItems();
                const PlannerItem* item = placed[m_current].second;
                QToolTip::showText(mapToGlobal(placed[m_current].first.bottomLeft()),
                                   item->toolTip.isEmpty() ? item->subject : item->toolTip, this);
            }
            return;
        default:
            QWidget::keyPressEvent(e);
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        // If the items shrank while the canvas lacked focus, the keyboard restarts on the first
        // item.
        if (paintedCurrent() < 0 && paintedCount() > 0) m_current = 0;
        update();
        tellPaintedFocus(this, paintedCurrent());
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
    }

    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const PlannerGrid& g = *m_grid;
        const int columns = std::max(1, g.m_days);
        // Integer division leaves any spare pixels at the right edge, past the last column line.
        const int width = (this->width() - kTimeColumn) / columns;
        const auto y = [&](double minutes) {
            return calendar::yForMinutes(minutes, g.m_precision, g.m_rowHeight);
        };
        // Order matters: silver everywhere, then the white working band, then the time column over
        // the left part.
        p.fillRect(e->rect(), kSilver);
        p.fillRect(QRect(kTimeColumn, y(kActiveFrom), width * columns, y(kActiveTo) - y(kActiveFrom)),
                   Qt::white);
        p.fillRect(QRect(0, 0, kTimeColumn, height()), palette().color(QPalette::Button));
        const QFont itemFont = font();
        QFont hourFont = font(), amFont = font();
        hourFont.setBold(true);
        amFont.setPointSizeF(font().pointSizeF() * 0.7);
        // A line every m_precision minutes; labels appear only where a line falls on a whole hour.
        for (int m = 0; m < 24 * 60; m += g.m_precision) {
            p.setPen(kLines);
            p.drawLine(kTimeColumn, y(m), kTimeColumn + width * columns, y(m));
            if (m % 60 == 0) {
                // The hour, with AM or PM under it.
                p.setPen(palette().color(QPalette::ButtonText));
                const int line = QFontMetrics(hourFont).height();
                const QRect hour(0, y(m) + 1, kTimeColumn - 4, line);
                p.setFont(hourFont);
                p.drawText(hour, Qt::AlignRight | Qt::AlignTop, hourText(m / 60));
                p.setFont(amFont);
                // The AM or PM marker goes one line below the hour, in a font at 70 percent.
                if (dt::shownHoursAreTwelve())
                    p.drawText(hour.translated(0, line - 1), Qt::AlignRight | Qt::AlignTop,
                               m / 60 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            }
        }
        p.setFont(itemFont);
        for (int c = 0; c <= columns; ++c) {
            p.setPen(kLines);
            p.drawLine(kTimeColumn + c * width, 0, kTimeColumn + c * width, height());
        }
        // Items are drawn in placedItems order, so a later item covers an earlier one it overlaps.
        for (const auto& [r, item] : g.placedItems()) {
            p.fillRect(r, Qt::white);
            p.setPen(QColor(128, 128, 128));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.fillRect(QRect(r.left() + 1, r.top() + 1, kTrack, r.height() - 2), item->track);
            p.setPen(Qt::black);
            p.drawText(r.adjusted(kTrack + 4, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       item->subject);
        }
        // The item the keyboard is on, when the planner has the keyboard.
        if (hasFocus() && paintedCurrent() >= 0) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.drawRect(paintedRect(m_current).adjusted(1, 1, -1, -1));
        }
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(e);
            const QString tip = m_grid->toolTipAt(help->pos());
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
        return QWidget::event(e);
    }

private:
    PlannerGrid* m_grid;
    int m_current = 0;
};

PlannerGrid::PlannerGrid(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("DBPlanner1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    m_prev = new QToolButton(this);
    m_prev->setObjectName(QStringLiteral("plannerPrev"));
    m_prev->setArrowType(Qt::LeftArrow);
    m_prev->setAccessibleName(tr("Previous day"));
    m_prev->setToolTip(tr("Previous day"));
    // Each arrow button is half the time column wide, so the pair spans that column and the header
    // starts where the first day column does.
    m_prev->setFixedSize(kTimeColumn / 2, grown(kHeader, this));
    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("plannerNext"));
    m_next->setArrowType(Qt::RightArrow);
    m_next->setAccessibleName(tr("Next day"));
    m_next->setToolTip(tr("Next day"));
    m_next->setFixedSize(kTimeColumn / 2, grown(kHeader, this));
    m_header = new Header(this);
    top->addWidget(m_prev);
    top->addWidget(m_next);
    top->addWidget(m_header, 1);
    layout->addLayout(top);
    // The header's own first column lies under the two buttons.
    top->setStretch(2, 1);
    m_canvas = new Canvas(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_canvas);
    // Widget-resizable with no horizontal scroll bar, the canvas is always as wide as the
    // viewport, which columnWidth relies on.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_scroll, 1);
    connect(m_prev, &QToolButton::clicked, this, &PlannerGrid::previous);
    connect(m_next, &QToolButton::clicked, this, &PlannerGrid::next);
    // The canvas is at least a whole day tall, so the area scrolls rather than squeezing it; the
    // view then opens at 8:00.
    m_canvas->setMinimumHeight(dayHeight());
    scrollToMinutes(8 * 60);
}

int PlannerGrid::columnWidth() const {
    // For example, a viewport kTimeColumn + 703 wide over 7 days gives columns of 100; a day count
    // of 0 or less is treated as 1.
    return (m_scroll->viewport()->width() - kTimeColumn) / std::max(1, m_days);
}

QWidget* PlannerGrid::canvas() const {
    return m_canvas;
}

QString PlannerGrid::shownCaption(int column) const {
    // Captions are offset by one: entry 0 is not a column's caption, and a missing entry reads as
    // empty.
    const QString whole = m_captions.value(column + 1);
    const QFontMetrics metrics(Header::captionFont(m_header->font()));
    const int room = columnWidth() - 4;
    // The full caption is kept when it fits in the column less 4 pixels; otherwise the day's date
    // is formatted shorter, and the last form is returned even if it still overflows.
    if (metrics.horizontalAdvance(whole) <= room) return whole;
    // Shorter forms of the same day: "Thu 12/10", then "12/10".
    const double value = std::floor(m_firstDay) + column;
    const QString shorter = dt::shownDate(value, QStringLiteral("ddd M/d"));
    if (metrics.horizontalAdvance(shorter) <= room) return shorter;
    return dt::shownDate(value, QStringLiteral("M/d"));
}

QList<QPair<QRect, const PlannerItem*>> PlannerGrid::placedItems() const {
    QList<QPair<QRect, const PlannerItem*>> out;
    const int columns = std::max(1, m_days);
    const int width = (m_canvas->width() - kTimeColumn) / columns;
    const auto y = [&](double minutes) { return calendar::yForMinutes(minutes, m_precision, m_rowHeight); };
    // In each day column, side by side where they overlap; items too many for their room stand
    // over one another, each wide enough to be seen, and show all in their tooltips.
    for (int c = 0; c < columns; ++c) {
        // Day values count in whole days, so minutes within a column are (value - day) * 1440.
        const double day = std::floor(m_firstDay) + c;
        QList<calendar::Span> spans;
        QList<const PlannerItem*> shown;
        for (const PlannerItem& it : m_items) {
            // An item that runs past midnight is drawn to the end of its day and on into the next.
            const double from = std::max(it.start, day), to = std::min(it.end, day + 1);
            // Items not overlapping this day are skipped, except a zero-length item starting
            // within it. For example, an item from day + 0.9 to day + 1.25 spans 1296 to 1440
            // minutes here and 0 to 360 in the next column.
            if (to <= from && !(it.start == it.end && std::floor(it.start) == day)) continue;
            // Each span lasts at least dt::kMinute, so a zero-length item still gets a place in
            // the layout.
            spans.append({from, std::max(to, from + dt::kMinute)});
            shown.append(&it);
        }
        // The placements are indexed alongside spans and shown; their lane and lanes fields set
        // each item's position and width.
        const QList<calendar::Placement> places = calendar::placeSideBySide(spans);
        const int room = width - kItemGap;
        for (int i = 0; i < shown.size(); ++i) {
            const int lanes = std::max(1, places[i].lanes);
            int laneWidth = room / lanes, step = laneWidth;
            // For example, a 100-pixel column leaves 89; two lanes get 44 each, but four would get
            // 22, so each becomes 36 wide and they start 17 apart, overlapping.
            if (laneWidth < kMinItemWidth && lanes > 1) {
                laneWidth = std::min(kMinItemWidth, room);
                step = (room - laneWidth) / (lanes - 1);
            }
            const int top = y((spans[i].start - day) * 1440), bottom = y((spans[i].end - day) * 1440);
            // Heights below 12 pixels are raised to 12 so that short items stay visible; the
            // 1-pixel insets keep the column line clear.
            out.append({QRect(kTimeColumn + c * width + 1 + places[i].lane * step, top, laneWidth - 1,
                              std::max(bottom - top, 12)),
                        shown[i]});
        }
    }
    return out;
}

QString PlannerGrid::toolTipAt(const QPoint& canvasPoint) const {
    QString tip;
    // The last drawn is on top.
    for (const auto& [r, item] : placedItems())
        if (r.contains(canvasPoint)) tip = item->toolTip.isEmpty() ? item->subject : item->toolTip;
    return tip;
}

int PlannerGrid::dayHeight() const {
    return calendar::yForMinutes(24 * 60, m_precision, m_rowHeight) + 1;
}

void PlannerGrid::setFirstDay(double day) {
    // Days are kept whole, so the columns start at midnight.
    m_firstDay = std::floor(day);
    m_canvas->update();
}

void PlannerGrid::setDayCount(int days) {
    m_days = days;
    m_header->update();
    m_canvas->update();
}

void PlannerGrid::setPrecision(int minutes, int rowHeight) {
    // The time at the top is read before the scale changes and restored afterwards, so the view
    // stays on the same hour.
    const double top = topMinutes();
    m_precision = minutes;
    m_rowHeight = grown(rowHeight, this); // a larger text has taller rows
    m_canvas->setMinimumHeight(dayHeight());
    m_canvas->resize(m_canvas->width(), dayHeight());
    scrollToMinutes(top);
    m_canvas->update();
}

void PlannerGrid::setCaptions(const QStringList& captions) {
    m_captions = captions;
    // The days shown, as a screen reader says the planner.
    m_canvas->setAccessibleDescription(captions.mid(1).join(QStringLiteral(", ")));
    m_header->update();
}

void PlannerGrid::setItems(const QList<PlannerItem>& items) {
    m_items = items;
    m_canvas->update();
}

QList<PlannerItem> PlannerGrid::visibleItems() const {
    QList<PlannerItem> out;
    for (const PlannerItem& it : m_items)
        if (it.end > m_firstDay && it.start < m_firstDay + m_days) out << it;
    return out;
}

double PlannerGrid::topMinutes() const {
    // Inverts the scroll position: a value of 240 with 20-pixel rows of 30 minutes gives 360
    // minutes.
    return static_cast<double>(m_scroll->verticalScrollBar()->value()) / m_rowHeight * m_precision;
}

void PlannerGrid::scrollToMinutes(double minutes) {
    // The range is set first because the scroll bar clamps values to its range, which may not yet
    // reflect the canvas height, as in the constructor.
    m_scroll->verticalScrollBar()->setRange(0, std::max(0, dayHeight() - m_scroll->viewport()->height()));
    m_scroll->verticalScrollBar()->setValue(calendar::yForMinutes(minutes, m_precision, m_rowHeight));
}

void PlannerGrid::next() {
    setFirstDay(m_firstDay + 1);
    emit plannerNext();
}

void PlannerGrid::previous() {
    setFirstDay(m_firstDay - 1);
    emit plannerPrev();
}

} // namespace vantrel

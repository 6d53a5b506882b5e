/*
 * Builds and runs the window for several doses due together: build lays out a headline, a
 * scrolling grid with a Taken and a Skip button for each dose, and a strip with Take All, a Snooze
 * menu and OK. m_doses and m_rowOf are kept in step. Each answer, whether from a row button or
 * from outside through remove, drops the dose from both lists and hides its grid row, and an empty
 * list closes the window. answerAll and snoozeAll empty the list, emit one signal per dose, then
 * close. Closing or destroying the window stops the single sound that the constructor started, and
 * open stacks new windows upward from the bottom-left of the screen.
 */
#include "notify/dosegroup.h"

#include "core/datetime.h"
#include "core/placement.h"
#include "core/shared.h"
#include "session/context.h"
#include "ui/dialogs.h"
#include "ui/windowkeys.h"
#include "ui/messages.h"
#include "ui/texts.h"
#include "widgets/accessible.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Two occurrences count as the same dose when their APPTID matches and their event times agree
// once rounded to the second, so times that differ by a fraction of a second still match.
bool same(const ReminderOccurrence& a, const ReminderOccurrence& b) {
    return a.APPTID == b.APPTID && dt::roundToSecond(a.eventTime) == dt::roundToSecond(b.eventTime);
}
} // namespace

QString TfrmDoseGroup::headline(const QList<ReminderOccurrence>& doses) {
    // For an empty list, value(0) gives a default-constructed occurrence instead of reading past
    // the end, and the count reads 0.
    const ReminderOccurrence& first = doses.value(0);
    const QString at = dt::shownTime(dt::roundToSecond(first.eventTime), QStringLiteral("h:mm AP"));
    return tr("%1 doses for %2 at %3").arg(doses.size()).arg(displayText(first.personName, kShortDisplay), at);
}

QString TfrmDoseGroup::doseLine(const ReminderOccurrence& o) {
    const QString name = displayText(o.itemName, kShortDisplay);
    return o.amount.said() ? QStringLiteral("%1, %2").arg(name, displayText(o.amount.text(), kShortDisplay)) : name;
}

TfrmDoseGroup::TfrmDoseGroup(Context& ctx, const QList<ReminderOccurrence>& doses)
    : QWidget(nullptr), m_ctx(ctx), m_doses(doses) {
    // A reminder must not hide behind other windows.
    installAccessibleInterfaces();
    makeFixedDialog(this, "TfrmDoseGroup", tr("Vantrel Notification"),
                    Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    // The sound of the first dose that has one, once for all of them.
    for (const ReminderOccurrence& o : m_doses)
        if (o.reminder.PLAYAUDIO && !o.reminder.AUDIOFILE.isEmpty()) {
            // A player factory set in the context's hooks is used in place of the platform player.
            m_player = m_ctx.hooks.playerFactory ? m_ctx.hooks.playerFactory() : platform::makeAudioPlayer();
            // A sound that cannot play is said, the first time in a run, as a single window says it.
            m_player->onError = [this](const std::string& text) {
                // SoundFailureTold lives on the shared context, so a second failing window in the
                // same run stays silent.
                if (m_ctx.SoundFailureTold) return;
                m_ctx.SoundFailureTold = true;
                Messages::errorWithoutWaiting(this, QString::fromStdString(text));
                raise(); // the reminder stays above the box
            };
            m_player->play(o.reminder.AUDIOFILE.toStdString());
            break;
        }
}

TfrmDoseGroup::~TfrmDoseGroup() {
    if (m_player) m_player->stop();
}

void TfrmDoseGroup::build() {
    auto* layout = new QVBoxLayout(this);
    lblGroupHeadline = new QLabel(headline(m_doses), this);
    lblGroupHeadline->setObjectName(QStringLiteral("lblGroupHeadline"));
    lblGroupHeadline->setTextFormat(Qt::PlainText);
    lblGroupHeadline->setWordWrap(true);
    QFont bold = lblGroupHeadline->font();
    bold.setBold(true);
    lblGroupHeadline->setFont(bold);
    layout->addWidget(lblGroupHeadline);
    // The rows scroll where there are more than a screen holds.
    auto* rows = new QWidget(this);
    m_rows = new QGridLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbDoses"));
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    // m_rowOf starts as 0, 1, 2 and so on, the grid row of each dose. It stays valid after
    // removals because remove drops entries from both lists together and grid rows are never
    // renumbered.
    for (int i = 0; i < m_doses.size(); ++i) {
        m_rowOf << i;
        // The row's lambdas capture this copy, so a click still reports its own dose after m_doses
        // has shrunk.
        const ReminderOccurrence o = m_doses[i];
        QString text = doseLine(o);
        if (!o.reminder.NOTIFTEXT.isEmpty()) text += QLatin1Char('\n') + displayText(o.reminder.NOTIFTEXT, kLongDisplay);
        auto* what = new QLabel(text, rows);
        what->setObjectName(QStringLiteral("lblDose%1").arg(i));
        what->setTextFormat(Qt::PlainText);
        what->setWordWrap(true);
        what->setMinimumWidth(200);
        m_rows->addWidget(what, i, 0);
        // Called twice in this iteration; the %1 in the name is filled with the row index, so row
        // 2 gets btnTaken2 and btnSkip2.
        const auto button = [&](const QString& name, const QString& caption, plans::Answer state, int column) {
            auto* b = new QPushButton(caption, m_rows->parentWidget());
            b->setObjectName(name.arg(i));
            b->setAccessibleName(QStringLiteral("%1: %2").arg(caption, doseLine(o)));
            b->setProperty(kNoLetterProperty, true); // every row has both; Alt+A takes them all
            m_rows->addWidget(b, i, column);
            connect(b, &QPushButton::clicked, this, [this, o, state] {
                const QList<ReminderOccurrence> one{o};
                // remove runs before the signal, so the row is already hidden (and, for the last
                // dose, the window closed) when listeners hear the answer.
                remove(o);
                emit answered(one.first(), state);
            });
        };
        button(QStringLiteral("btnTaken%1"), tr("Taken"), plans::Answer::Taken, 1);
        button(QStringLiteral("btnSkip%1"), tr("Skip"), plans::Answer::Skipped, 2);
    }
    auto* strip = new QHBoxLayout;
    auto* takeAll = new QPushButton(tr("Take &All"), this);
    takeAll->setObjectName(QStringLiteral("btnTakeAll"));
    connect(takeAll, &QPushButton::clicked, this, [this] { answerAll(plans::Answer::Taken); });
    btnSnooze = new QPushButton(tr("S&nooze"), this);
    btnSnooze->setObjectName(QStringLiteral("btnSnooze"));
    m_snoozeMenu = new QMenu(btnSnooze);
    m_snoozeMenu->setObjectName(QStringLiteral("SnoozeMenu"));
    // One menu entry per length in kSnoozeMinutes, each snoozing every dose still open.
    for (int minutes : ReminderOccurrence::kSnoozeMinutes) {
        QAction* a = m_snoozeMenu->addAction(tr("%1 minutes").arg(minutes));
        a->setObjectName(QStringLiteral("snooze%1").arg(minutes));
        connect(a, &QAction::triggered, this, [this, minutes] { snoozeAll(minutes); });
    }
    // The Snooze button is checked again when the menu opens, as well as every second.
    connect(m_snoozeMenu, &QMenu::aboutToShow, this, &TfrmDoseGroup::updateSnooze);
    btnSnooze->setMenu(m_snoozeMenu);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    strip->addWidget(takeAll);
    strip->addWidget(btnSnooze);
    strip->addStretch(1);
    strip->addWidget(ok);
    layout->addLayout(strip);
    // A one-second timer keeps Snooze enabled or disabled as the clock nears each dose's next
    // occurrence.
    auto* snoozeRoom = new QTimer(this);
    connect(snoozeRoom, &QTimer::timeout, this, &TfrmDoseGroup::updateSnooze);
    snoozeRoom->start(1000);
    updateSnooze();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rows may take two thirds of the available height less 120 for the headline and strip. With
    // 900 px available, most is 600, so the rows get at most 480 px and scroll beyond that.
    const int most = screen ? screen->availableGeometry().height() * 2 / 3 : 500;
    scroll->setMinimumHeight(std::min(rows->sizeHint().height(), most - 120));
    // The scroll bar's width is added so that a bar appearing does not cover the Skip column.
    scroll->setMinimumWidth(rows->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

bool TfrmDoseGroup::holds(const ReminderOccurrence& o) const {
    // Matching uses same(), so the event time only needs to agree to the second.
    return std::any_of(m_doses.begin(), m_doses.end(), [&](const ReminderOccurrence& d) { return same(d, o); });
}

void TfrmDoseGroup::remove(const ReminderOccurrence& o) {
    for (int i = 0; i < m_doses.size(); ++i) {
        if (!same(m_doses[i], o)) continue;
        // The row's widgets go; the rows of the others keep their names.
        for (int column = 0; column < 3; ++column)
            if (QLayoutItem* item = m_rows->itemAtPosition(m_rowOf[i], column))
                if (QWidget* w = item->widget()) w->hide();
        m_doses.removeAt(i);
        m_rowOf.removeAt(i);
        break;
    }
    // With WA_DeleteOnClose the window is deleted after close, so the method returns before
    // touching any label.
    if (m_doses.isEmpty()) {
        close();
        return;
    }
    // A single remaining dose shows its own line in place of a count headline.
    lblGroupHeadline->setText(m_doses.size() == 1 ? doseLine(m_doses.first()) : headline(m_doses));
    updateSnooze();
}

void TfrmDoseGroup::updateSnooze() {
    const double now = m_ctx.clock->nowValue();
    // Snooze is enabled only if every open dose has room. An empty list makes all_of true.
    const bool room = std::all_of(m_doses.begin(), m_doses.end(), [&](const ReminderOccurrence& o) { return o.snoozeRoom(now); });
    btnSnooze->setEnabled(room);
    btnSnooze->setToolTip(room ? QString() : tr("Less than five minutes are left before the next dose: nothing to snooze to."));
}

void TfrmDoseGroup::answerAll(plans::Answer state) {
    // The copy is what gets emitted. m_doses is cleared first, so holds() answers false for these
    // doses while listeners run.
    const QList<ReminderOccurrence> all = m_doses;
    m_doses.clear();
    for (const ReminderOccurrence& o : all)
        emit answered(o, state);
    close();
}

void TfrmDoseGroup::snoozeAll(int minutes) {
    // A menu action is checked again here because the time may have run out since the menu opened.
    if (!btnSnooze->isEnabled()) return;
    const QList<ReminderOccurrence> all = m_doses;
    m_doses.clear();
    const double now = m_ctx.clock->nowValue();
    for (const ReminderOccurrence& o : all)
        emit snoozed(o, o.snoozeUntil(now, minutes));
    close();
}

void TfrmDoseGroup::raiseAgain() {
    show();
    raise();
    activateWindow();
}

void TfrmDoseGroup::closeEvent(QCloseEvent* e) {
    // The sound stops on every close, including the one triggered by the last remove.
    if (m_player) m_player->stop();
    e->accept();
}

TfrmDoseGroup* TfrmDoseGroup::open(Context& ctx, const QList<ReminderOccurrence>& doses, int stacked) {
    auto* w = new TfrmDoseGroup(ctx, doses);
    w->show();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // frame is the extra height of the window frame over the client area. It can be 0 before the
    // window manager has framed the window, so the title bar metric serves as a floor.
    const int frame = w->frameGeometry().height() - w->height();
    const int titleBar = std::max(frame, w->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // With stacked 2 and a 30 px title bar, the window sits 60 px right of and 60 px above the
    // first one, whose place is 10 px from the left and 50 px above the bottom of the available
    // area.
    w->move(area.left() + 10 + stacked * titleBar, area.bottom() - w->height() - frame - 50 - stacked * titleBar);
    // keepInside pulls the window back into the area where stacking pushed it out.
    w->move(keepInside(QRect(w->pos(), w->frameGeometry().size().expandedTo(w->size())), area));
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace vantrel

#include "ui/windowkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

namespace vantrel {

namespace {

bool isField(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QCalendarWidget*>(w);
}

bool plainLabel(const QLabel* l) {
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

QWidget* widgetAt(QLayout* layout, int index) {
    QLayoutItem* item = layout->itemAt(index);
    return item ? item->widget() : nullptr;
}

QString withoutLetter(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A label with a field right of it (or, with nothing right of it, under it) in a grid, or next
// after it in a row or column, names that field and is its buddy. A radio button or check box
// right before a field ("Add New Medicine" over the name's box) names it too.
void pairLabels(QLayout* layout) {
    if (!layout) return;
    const auto pair = [](QWidget* label, QWidget* field) {
        if (!field || !isField(field)) return;
        if (auto* l = qobject_cast<QLabel*>(label)) {
            if (l->buddy() || l->text().trimmed().isEmpty()) return;
            l->setBuddy(field);
            // A list or a calendar is named by its own name only, never by its buddy.
            if ((qobject_cast<QAbstractItemView*>(field) || qobject_cast<QCalendarWidget*>(field)) &&
                field->accessibleName().isEmpty())
                field->setAccessibleName(withoutLetter(l->text()).trimmed());
        } else if (auto* b = qobject_cast<QAbstractButton*>(label)) {
            if (b->isCheckable() && field->accessibleName().isEmpty())
                field->setAccessibleName(withoutLetter(b->text()));
        }
    };
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QWidget* label = widgetAt(grid, i);
            if (!label || isField(label)) continue;
            QLayoutItem* right = grid->itemAtPosition(row, column + columnSpan);
            QLayoutItem* below = grid->itemAtPosition(row + rowSpan, column);
            if (right && right->widget() && isField(right->widget()))
                pair(label, right->widget());
            else if (below && below->widget())
                pair(label, below->widget());
        }
    } else if (qobject_cast<QBoxLayout*>(layout)) {
        for (int i = 0; i + 1 < layout->count(); ++i)
            pair(widgetAt(layout, i), widgetAt(layout, i + 1));
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* inner = layout->itemAt(i)->layout()) pairLabels(inner);
}

// The part a person types into or moves in, inside a field made of parts (the box of a list that
// can be typed into, the days of a month calendar), says the field's name.
void nameInnerParts(QWidget* window) {
    const auto nameOf = [window](QWidget* field) {
        QString name = field->accessibleName();
        if (name.isEmpty())
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->buddy() == field) name = withoutLetter(l->text());
        return name;
    };
    const auto give = [](QWidget* part, const QString& name) {
        if (part && part->accessibleName().isEmpty() && !name.isEmpty()) part->setAccessibleName(name);
    };
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        if (combo->lineEdit()) give(combo->lineEdit(), nameOf(combo));
    for (QCalendarWidget* month : window->findChildren<QCalendarWidget*>()) {
        give(month->findChild<QAbstractItemView*>(), nameOf(month));
        // Its arrows show no text of their own.
        give(month->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")),
             QCoreApplication::translate("vantrel::WindowKeys", "Previous month"));
        give(month->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
             QCoreApplication::translate("vantrel::WindowKeys", "Next month"));
    }
}

// The letter a text already gives, if any ("&Close" gives c; "&&" is a plain ampersand).
QChar letterOf(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString textOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

void setTextOf(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// The widgets that a letter reaches: buttons with a caption, labels of a field, and group boxes
// that can be checked.
bool takesALetter(const QWidget* w) {
    if (w->property(kNoLetterProperty).toBool()) return false;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !qobject_cast<const QToolButton*>(w) && !b->text().trimmed().isEmpty();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->buddy() && plainLabel(l);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable();
    return false;
}

// The widgets of `root` that show with it: those inside a stack's page are left to that page.
void collect(QWidget* root, QList<QWidget*>& out, QList<QStackedWidget*>& stacks) {
    for (QObject* o : root->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        out << w;
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            stacks << stack;
            continue;
        }
        collect(w, out, stacks);
    }
}

// Gives letters to the widgets of `root`, each free among the letters `used` holds, then to each
// page of its stacks, which share the letters of what stands around them but not each other's.
void giveLetters(QWidget* root, QSet<QChar> used) {
    QList<QWidget*> widgets;
    QList<QStackedWidget*> stacks;
    collect(root, widgets, stacks);
    for (QWidget* w : std::as_const(widgets))
        if (takesALetter(w)) {
            const QChar c = letterOf(textOf(w));
            if (!c.isNull()) used.insert(c);
        }
    for (QWidget* w : std::as_const(widgets)) {
        if (!takesALetter(w)) continue;
        const QString text = textOf(w);
        if (!letterOf(text).isNull()) continue;
        // The first letter of a word first, then any letter or digit.
        int chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass)
            for (int i = 0; i < text.size() && chosen < 0; ++i) {
                const QChar c = text[i];
                const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
                if (c == QLatin1Char('&')) {
                    ++i; // "&&" is an ampersand shown as it is
                    continue;
                }
                if (c.isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(c.toLower()))
                    chosen = i;
            }
        if (chosen < 0) continue; // every letter is taken: the window has a great many controls
        used.insert(text[chosen].toLower());
        setTextOf(w, QString(text).insert(chosen, QLatin1Char('&')));
    }
    for (QStackedWidget* stack : std::as_const(stacks))
        for (int i = 0; i < stack->count(); ++i)
            giveLetters(stack->widget(i), used);
}

// The letters taken anywhere in the window; a window's letters never meet its menus' letters.
QSet<QChar> lettersTaken(QWidget* window) {
    QSet<QChar> used;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (takesALetter(w)) {
            const QChar c = letterOf(textOf(w));
            if (!c.isNull()) used.insert(c);
        }
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (QAction* a : main->menuBar()->actions()) {
            const QChar c = letterOf(a->text());
            if (!c.isNull()) used.insert(c);
        }
    return used;
}

class WindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            // A window as it opens, and again as it shows another page (made after it opened,
            // or not yet given its letters).
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() || qobject_cast<QStackedWidget*>(w->parentWidget()))
                giveKeysAndNames(w->window());
        }
        return false;
    }
};

} // namespace

void giveKeysAndNames(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>())
        pairLabels(w->layout());
    pairLabels(window->layout());
    nameInnerParts(window);
    giveLetters(window, lettersTaken(window));
}

void installWindowKeys() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new WindowKeys(qApp));
}

} // namespace vantrel

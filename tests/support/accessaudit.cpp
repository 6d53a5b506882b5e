#include "support/accessaudit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace vantrel::test {

namespace {

// The roles a person moves to and acts on; labels, panes and fillers need no name of their own.
bool wantsAName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::Cell:
    case QAccessible::ListItem:
    case QAccessible::Dialog:
    case QAccessible::Window:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// The fields a person types into or chooses in: two of one window with one name cannot be told
// apart by ear (a field inside a group box takes the box's title when nothing names it).
bool isField(QAccessible::Role role) {
    return role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::SpinBox;
}

void walk(QAccessibleInterface* iface, const QString& windowName, QStringList& out, QStringList& fieldNames,
          int depth) {
    if (!iface || !iface->isValid() || depth > 40) return;
    const QAccessible::State state = iface->state();
    if (state.invisible) return;
    const QAccessible::Role role = iface->role();
    // A list's or table's rows and cells are named by their text; an empty cell is no fault.
    const bool item = role == QAccessible::Cell || role == QAccessible::ListItem;
    if (wantsAName(role) && !item && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* o = iface->object();
        out << QStringLiteral("%1: %2 '%3' (%4)")
                   .arg(windowName, roleName(role), o ? o->objectName() : QString(),
                        o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("-"));
    } else if (isField(role) && !(iface->parent() && iface->parent()->role() == QAccessible::ComboBox)) {
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (fieldNames.contains(name)) {
            QObject* o = iface->object();
            out << QStringLiteral("%1: %2 '%3' shares the name \"%4\"")
                       .arg(windowName, roleName(role), o ? o->objectName() : QString(), name);
        }
        fieldNames << name;
    }
    // The rows of a long list say nothing new; their count would only slow the walk. (A month
    // calendar is a table too, but holds its own buttons: it is walked.)
    if (qobject_cast<QAbstractItemView*>(iface->object())) return;
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i)
        walk(iface->child(i), windowName, out, fieldNames, depth + 1);
}

} // namespace

QStringList cutTexts(QWidget* window, const QString& windowName) {
    QStringList out;
    const auto check = [&](QWidget* w, const QString& text, QSize needed) {
        if (!w->isVisible() || text.trimmed().isEmpty()) return;
        // A pixel of rounding is no cut.
        if (w->width() + 1 >= needed.width() && w->height() + 1 >= needed.height()) return;
        out << QStringLiteral("%1: '%2' (%3 '%4') needs %5x%6, has %7x%8")
                   .arg(windowName, text.left(40), QString::fromLatin1(w->metaObject()->className()),
                        w->objectName())
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(w->width())
                   .arg(w->height());
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // A label in a scrolled area or a list's cell may be cut on purpose; its tooltip says all.
        if (l->wordWrap())
            check(l, l->text(), QSize(0, l->heightForWidth(l->width())));
        else if (l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()))
            check(l, l->text(), l->minimumSizeHint());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (auto* tool = qobject_cast<QToolButton*>(b);
            !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            QSize needed = b->minimumSizeHint();
            // A push button's hint holds a margin that a cut would not reach yet.
            if (qobject_cast<QPushButton*>(b))
                needed =
                    QSize(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 6,
                          b->fontMetrics().height());
            check(b, b->text(), needed);
        }
    return out;
}

QStringList unnamedControls(QWidget* window, const QString& windowName) {
    QStringList out, fieldNames;
    walk(QAccessible::queryAccessibleInterface(window), windowName, out, fieldNames, 0);
    return out;
}

} // namespace vantrel::test

/*
 * A time edit that also takes a whole time typed as free text. Free typing begins only when a
 * printable key is pressed while the entire field is selected; until then every key goes to the
 * normal section editing. While typing, keys build up in m_typed, which is shown in the line edit.
 * Return, Tab or losing focus parse the buffer, and Escape restores the shown time. A text that
 * parses sets the time. Any other text leaves the time as it was and shows a tooltip that names
 * the text.
 */
#include "widgets/timebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

namespace vantrel {

TimeBox::TimeBox(const QTime& time, QWidget* parent) : QTimeEdit(time, parent) {}

QTime TimeBox::parse(const QString& text) {
    QString t = text.simplified().toUpper();
    t.replace(QStringLiteral(" AM"), QStringLiteral("AM"))
        .replace(QStringLiteral(" PM"), QStringLiteral("PM"));
    // Forms with AM/PM are tried first, so "9:30PM" is read in the afternoon. The space was
    // removed above so that "9:30 pm" also matches. If no form matches, an invalid time is
    // returned.
    for (const char* form : {"h:mm:ssAP", "h:mmAP", "hAP", "H:mm:ss", "H:mm"}) {
        const QTime v = QLocale::c().toTime(t, QString::fromLatin1(form));
        if (v.isValid()) return v;
    }
    return {};
}

void TimeBox::keyPressEvent(QKeyEvent* e) {
    QLineEdit* edit = lineEdit();
    const QString text = e->text();
    const bool printable = !text.isEmpty() && text[0].isPrint();
    // Typing over the whole time starts a time typed whole; anything else is the box's own.
    if (!m_typing && printable && edit->hasSelectedText() && edit->selectedText() == edit->text()) {
        m_typing = true;
        m_typed.clear();
    }
    if (!m_typing) {
        QTimeEdit::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishTyping();
        e->accept();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        finishTyping();
        QTimeEdit::keyPressEvent(e);
        return;
    case Qt::Key_Escape:
        m_typing = false;
        edit->setText(textFromDateTime(dateTime()));
        e->accept();
        return;
    case Qt::Key_Backspace:
        m_typed.chop(1);
        break;
    default:
        if (printable) m_typed += text;
        break;
    }
    edit->setText(m_typed);
    e->accept();
}

void TimeBox::focusOutEvent(QFocusEvent* e) {
    if (m_typing) finishTyping();
    QTimeEdit::focusOutEvent(e);
}

void TimeBox::finishTyping() {
    m_typing = false;
    const QTime typed = parse(m_typed);
    if (typed.isValid()) {
        m_refusal.clear();
        setTime(typed);
    } else {
        m_refusal = tr("\"%1\" is not a time. Type a time such as 9:30 AM.").arg(m_typed);
        QToolTip::showText(mapToGlobal(QPoint(0, height())), m_refusal, this);
    }
    // Runs in both cases, so a refused text is replaced by the time that is still held.
    lineEdit()->setText(textFromDateTime(dateTime()));
}

} // namespace vantrel

/*
 * Routes every message box through show and showWithoutWaiting. Both first record the text in the
 * test hooks' shown list, and in test mode they return without a box. The hooks belong to the
 * current Context, or to a file-level set when none exists. Real boxes show plain text and sit at
 * the raising window's corner, or centred over it on request.
 */
#include "ui/messages.h"

#include "core/settings.h"
#include "session/context.h"
#include "ui/dialogs.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantrel {

namespace {
// Messages shown while no Context exists (a widget tested on its own) are kept here.
TestHooks g_withoutContext;

// The set is chosen on every call, so creating or ending a Context between calls sends later
// messages and answers to a different set.
TestHooks& hooks() {
    Context* ctx = Context::current();
    return ctx ? ctx->hooks : g_withoutContext;
}
} // namespace

void Messages::setTestMode(bool on) {
    hooks().answerMessages = on;
}
void Messages::setNextAnswer(QMessageBox::StandardButton answer) {
    hooks().answers.append(answer);
}
const QStringList& Messages::shown() {
    return hooks().shown;
}
void Messages::clearShown() {
    hooks().shown.clear();
}

QMessageBox::StandardButton Messages::show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, bool centred) {
    TestHooks& h = hooks();
    // The text is recorded even when a real box follows. Queued answers are used first in, first
    // out: after setNextAnswer(No), confirm returns false, and with the queue empty confirm gets
    // its default Yes and returns true.
    h.shown.append(text);
    // A queued answer is only ever taken in test mode.
    if (h.answerMessages)
        return h.answers.isEmpty() ? defaultButton
                                   : static_cast<QMessageBox::StandardButton>(h.answers.takeFirst());
    QMessageBox box(icon, QString::fromLatin1(kAppTitle), text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // names and paths in a message are shown as they are
    box.setDefaultButton(defaultButton);
    // Centring needs a visible window to measure against. adjustSize first gives the box the size
    // that the placement rule reads.
    if (centred && parent && parent->window()->isVisible()) {
        box.adjustSize();
        placeDialog(&box, parent->window(), Placement::Centred);
    } else {
        placeAtCorner(&box, parent);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox* Messages::errorWithoutWaiting(QWidget* parent, const QString& text) {
    return showWithoutWaiting(parent, QMessageBox::Critical, text);
}

QMessageBox* Messages::warningWithoutWaiting(QWidget* parent, const QString& text) {
    return showWithoutWaiting(parent, QMessageBox::Warning, text);
}

QMessageBox* Messages::showWithoutWaiting(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    TestHooks& h = hooks();
    h.shown.append(text);
    // Test mode shows nothing, and the caller gets null in place of a box.
    if (h.answerMessages) return nullptr;
    auto* box = new QMessageBox(icon, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, parent);
    // The box frees itself when it is closed, so the returned pointer is valid only while the box
    // is open.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    placeAtCorner(box, parent);
    box->show();
    return box;
}

void Messages::placeAtCorner(QWidget* box, const QWidget* raiser) {
    const QWidget* w = raiser ? raiser->window() : nullptr;
    // Without a visible raising window, the box keeps the window system's own placement.
    if (!w || !w->isVisible()) return;
    const QPoint corner = w->frameGeometry().topLeft();
    box->move(corner);
    // Until a window is on screen its frame is not known, and the window system puts the inside
    // of the box where its frame should be. Once shown, the box is moved by its own frame.
    QPointer<QWidget> guard(box);
    // Example: with the corner at (100, 100), if the shown frame's top-left lands at (92, 70), the
    // box moves by (8, 30). The guard skips the move if the box was deleted first.
    QTimer::singleShot(0, box, [guard, corner] {
        if (!guard) return;
        const QPoint off = corner - guard->frameGeometry().topLeft();
        if (!off.isNull()) guard->move(guard->pos() + off);
    });
}

void Messages::warning(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Messages::error(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Messages::info(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Messages::infoCentred(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok, true);
}

bool Messages::confirm(QWidget* parent, const QString& text) {
    return show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void Messages::question(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Question, text, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace vantrel

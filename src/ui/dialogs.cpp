/*
 * Shared helpers for the program's dialogs, applied to widgets the caller has built: fixed-size
 * flags and the program icon, a button row, placement beside the main window, and heights for
 * wrapped labels. The file dialogs and ShellOpen first check the current Context's test hooks, so
 * a test can answer them without any window showing. Icons come from raw pixel resources at five
 * sizes, or from an SVG resource when none of those is found.
 */
#include "ui/dialogs.h"

#include "core/colorschemes.h"
#include "core/placement.h"
#include "platform/shellopen.h"
#include "session/context.h"
#include "ui/messages.h"
#include "ui/windowkeys.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace vantrel {

void fitWrappedLabels(QWidget* window) {
    // A label's width is the window's, less the margins of every box it stands in (a label in a
    // page of a stack is not laid out until the page shows, so it cannot be asked); its height
    // for that width is kept as its least, and the window grows to hold them.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->wordWrap()) continue;
        int width = window->width();
        // Example: take a window 400 wide whose layout has margins of 11 and 11, holding a group
        // box with margins of 9 and 9 and a frame of 1. A label in that box gets 400 - 18 - 2 - 22
        // = 358.
        for (QWidget* p = l->parentWidget(); p; p = p->parentWidget()) {
            if (p->layout()) {
                const QMargins m = p->layout()->contentsMargins();
                width -= m.left() + m.right();
            }
            // The walk stops at the window, or at any other top-level widget on the way. Neither
            // has a frame width taken off; only the widgets between the label and the window do.
            if (p != window && p->isWindow()) break;
            if (p == window) break;
            width -= 2 * p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p);
        }
        if (width > 0) l->setMinimumHeight(l->heightForWidth(width));
    }
    // Only the height changes: the minimum heights set above feed the size hint, and the width
    // stays as it is.
    window->resize(window->width(), window->sizeHint().height());
}

QLabel* dialogNote(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(inkName(ink::kNote)));
    return l;
}

namespace {
// "WAV Audio Files|*.wav|All Files|*.*" as Qt writes it: "WAV Audio Files (*.wav);;All Files (*)".
QString qtFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList out;
    // Entries come in description and pattern pairs. A trailing description with no pattern is
    // dropped, and an empty string gives an empty filter.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(
            parts[i], parts[i + 1] == QLatin1String("*.*") ? QStringLiteral("*") : parts[i + 1]);
    return out.join(QStringLiteral(";;"));
}
} // namespace

void placeDialog(QWidget* dialog, const QWidget* mainWindow, Placement rule) {
    if (!mainWindow) return;
    const QScreen* screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the rules work against a 1024 by 768 screen and the result is not
    // clamped.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const QRect main = mainWindow->frameGeometry();
    // A dialog that has not been shown yet may report a frame smaller than its contents need, so
    // each side takes the larger of the frame and the size hint.
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    const QPoint placed = rule == Placement::Centred ? centredPlacement(main, size, screenSize)
                                                     : smallDialogPlacement(main, size, screenSize);
    // The rule's place, unless part of the dialog would lie under a task bar or off the screen.
    dialog->move(screen ? keepInside(QRect(placed, size), screen->availableGeometry()) : placed);
}

void setFixedDialogFlags(QWidget* window, Qt::WindowFlags extra) {
    // The flags replace whatever the window had before; only `extra` is kept on top of the fixed
    // set.
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                           Qt::WindowTitleHint | extra);
    window->setWindowIcon(programIcon(QStringLiteral("planner")));
}

void makeFixedDialog(QWidget* window, const char* name, const QString& caption, Qt::WindowFlags extra) {
    installWindowKeys();
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    setFixedDialogFlags(window, extra);
}

QPushButton* addDialogButtons(QDialog* dialog, QBoxLayout* layout, const char* okName,
                              const char* cancelName) {
    // The stretch pushes the buttons to the right edge. OK is not connected here, so the caller
    // wires the returned button to accept or to its own check.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("vantrel::dialogs", "OK"), dialog);
    ok->setObjectName(QString::fromLatin1(okName));
    ok->setDefault(true);
    row->addWidget(ok);
    if (cancelName) {
        auto* cancel = new QPushButton(QCoreApplication::translate("vantrel::dialogs", "Cancel"), dialog);
        cancel->setObjectName(QString::fromLatin1(cancelName));
        row->addWidget(cancel);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    }
    layout->addLayout(row);
    return ok;
}

QString openFileName(QWidget* parent, const QString& folder, const QString& filter) {
    // The dialog is skipped while test mode is on or names are queued. Each call takes one name,
    // and an empty queue answers with an empty string, as Cancel does.
    if (Context* ctx = Context::current();
        ctx && (ctx->hooks.answerMessages || !ctx->hooks.nextFileNames.isEmpty()))
        return ctx->hooks.nextFileNames.isEmpty() ? QString() : ctx->hooks.nextFileNames.takeFirst();
    return QFileDialog::getOpenFileName(parent, QString(), folder, qtFilter(filter));
}

QString saveFileName(QWidget* parent, const QString& suggested, const QString& filter) {
    if (Context* ctx = Context::current();
        ctx && (ctx->hooks.answerMessages || !ctx->hooks.nextFileNames.isEmpty()))
        return ctx->hooks.nextFileNames.isEmpty() ? QString() : ctx->hooks.nextFileNames.takeFirst();
    return QFileDialog::getSaveFileName(parent, QString(), suggested, qtFilter(filter));
}

QImage programIconImage(const QString& name, int size) {
    QFile raw(QStringLiteral(":/icons/%1-%2.argb").arg(name, QString::number(size)));
    // Sizes outside 1 to 256 are refused before the file is opened, and a missing resource also
    // gives a null image.
    if (size < 1 || size > 256 || !raw.open(QIODevice::ReadOnly)) return {};
    // Rows of four bytes a pixel have no padding, so the file is read straight into the image.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The file must hold exactly size × size × 4 bytes (4096 for size 32) already in the image's
    // premultiplied in-memory layout, as nothing converts them. Any other length, or a short read,
    // gives a null image.
    if (raw.size() != image.sizeInBytes() ||
        raw.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    return image;
}

QIcon programIcon(const QString& name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        if (const QImage image = programIconImage(name, size); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    // A single size found is enough for the pixmap icon; the SVG resource is used only when all
    // five are missing.
    return icon.isNull() ? QIcon(QStringLiteral(":/icons/%1.svg").arg(name)) : icon;
}

int ShellOpen(const QString& target, QWidget* parent) {
    const Context* ctx = Context::current();
    // A desktopOpener hook in the current Context replaces the desktop call, so a test decides
    // whether opening succeeds.
    const bool opened = ctx && ctx->hooks.desktopOpener ? ctx->hooks.desktopOpener(target)
                                                        : platform::openWithDesktop(target);
    if (opened) return 0;
    Messages::question(parent,
                       QCoreApplication::translate("vantrel::dialogs", "Error starting player program."));
    return -1;
}

} // namespace vantrel

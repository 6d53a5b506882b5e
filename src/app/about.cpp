/*
 * Builds the About dialog as a fixed-size window: a grid holds the product name, the version and a
 * 48-pixel program icon, then come a clickable product link between two sunken lines and a centred
 * OK button. The WA_DeleteOnClose attribute has Qt delete the dialog once it closes. A click on
 * the link reaches Label2Click, which opens the product address through ShellOpen, and OK accepts
 * the dialog.
 */
#include "app/about.h"

#include "base/version.h"
#include "core/colorschemes.h"
#include "ui/dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Each call makes a new horizontal sunken line that its parent owns, so the same helper serves
// both separators.
QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

TfrmAbout2::TfrmAbout2(QWidget* mainWindow) : QDialog(mainWindow) {
    makeFixedDialog(this, "TfrmAbout2", tr("About Vantrel Planner"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* name = new QLabel(tr("Vantrel Planner"), this);
    name->setObjectName(QStringLiteral("lblProduct"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(19);
    f.setBold(true);
    name->setFont(f);
    name->setStyleSheet(QStringLiteral("color: %1;").arg(inkName(ink::kHeading)));
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(VANTREL_VERSION)), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(programIcon(QStringLiteral("planner")).pixmap(48, 48));
    picture->setFixedSize(48, 48);
    top->addWidget(name, 0, 0);
    top->addWidget(version, 1, 0);
    // The icon spans rows 0 and 1 of column 1 and sits at the top right, beside both the name and
    // the version.
    top->addWidget(picture, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(top);
    layout->addWidget(separator(this));
    layout->addWidget(new QLabel(tr("For the latest product information, please visit:"), this));
    // The pattern holds %1 twice, and one arg call fills both, so the link text shown is the same
    // address it opens.
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\" style=\"color: navy;\">%1</a>").arg(kProductUrl), this);
    link->setObjectName(QStringLiteral("Label2"));
    link->setCursor(Qt::PointingHandCursor);
    // With only mouse link access the text can't be selected, and since external links aren't
    // opened automatically, a click emits linkActivated to Label2Click.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(link, &QLabel::linkActivated, this, &TfrmAbout2::Label2Click);
    layout->addWidget(link);
    layout->addWidget(separator(this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    // A stretch on each side keeps the OK button centred.
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The width is at least 340 pixels and the height comes from the layout's hint; a fixed size
    // stops the user from resizing.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    placeDialog(this, mainWindow, Placement::Centred);
}

// The activated link string isn't used; kProductUrl is always the address opened.
void TfrmAbout2::Label2Click() {
    ShellOpen(kProductUrl, this);
}

} // namespace vantrel

/*
 * A separate help window that shows the program's local HTML help pages in a text browser, with
 * Back, Forward and Contents buttons above it. The static open() checks that the index page
 * exists, builds the window only when the guarded pointer is null, and brings it forward on the
 * contents page each time. Because the window deletes itself on close, the QPointer then reads
 * null and the next call builds a new one.
 */
#include "app/helpwindow.h"

#include "ui/dialogs.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vantrel {

TfrmHelp::TfrmHelp(const QString& contents, QWidget* parent)
    : QWidget(parent, Qt::Window), m_contents(contents) {
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(tr("Vantrel Planner Help"));
    setWindowIcon(programIcon(QStringLiteral("planner")));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_back = new QPushButton(tr("Back"), this);
    m_back->setObjectName(QStringLiteral("btnHelpBack"));
    m_forward = new QPushButton(tr("Forward"), this);
    m_forward->setObjectName(QStringLiteral("btnHelpForward"));
    m_home = new QPushButton(tr("Contents"), this);
    m_home->setObjectName(QStringLiteral("btnHelpContents"));
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch(1);
    layout->addLayout(bar);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Pages of the help folder open here; addresses on the web go to the browser.
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser, 1);

    // Both buttons start disabled because the browser has no history yet; the two signal
    // connections below keep them in step after that.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, &TfrmHelp::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    // Each new page sets the window title to the page's own title, or to the program's help title
    // when the page has none.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(m_browser->documentTitle().isEmpty() ? tr("Vantrel Planner Help")
                                                            : m_browser->documentTitle());
    });
    // Loads the index at once, so the window never opens empty.
    showContents();
}

void TfrmHelp::showContents() {
    m_browser->setSource(QUrl::fromLocalFile(m_contents));
}

void TfrmHelp::open(QPointer<TfrmHelp>& help, const QString& pagesDir, QWidget* parent) {
    // The folder is joined with no separator, so pagesDir must end with one: "/usr/share/vantrel/"
    // gives "/usr/share/vantrel/help/index.html".
    const QString contents = pagesDir + QStringLiteral("help/index.html");
    if (!QFileInfo::exists(contents)) {
        Messages::warning(parent, tr("The help pages cannot be found in \"%1\".")
                                      .arg(QDir::toNativeSeparators(QFileInfo(contents).path())));
        return;
    }
    if (!help) {
        help = new TfrmHelp(contents, parent);
        help->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A window that is already open also goes back to the contents page.
    help->showContents();
    help->show();
    help->raise();
    help->activateWindow();
}

} // namespace vantrel

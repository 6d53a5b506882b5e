/*
 * Builds the main window's menu bar: File, Options, Links and Help. Each action is connected
 * either to a TfrmMain slot or, for links, to ShellOpen with a fixed address. Every menu and
 * action gets an object name, so other code can find it by name; markColorScheme looks up the
 * scheme items this way. build returns the hidden program-exit action, and the caller decides
 * whether to show it. It also adds the F10 shortcut to the window.
 */
#include "app/mainmenus.h"

#include "app/mainwindow.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace vantrel {

QAction* MainMenus::build(TfrmMain& window) {
    TfrmMain* w = &window;
    // The slot parameter is generic, so any TfrmMain member function can be passed. The action is
    // returned so the caller can keep it or change it.
    auto add = [w](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, w, slot);
        return a;
    };
    // The address is captured by value, so each action opens its own address after build has
    // returned.
    auto link = [w](QMenu* menu, const char* name, const QString& text, const QString& url) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, w, [w, url] { ShellOpen(url, w); });
    };
    QMenu* file = w->menuBar()->addMenu(QObject::tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    add(file, "ExportCalendar1", QObject::tr("&Export Calendar..."), &TfrmMain::ExportCalendar1Click);
    add(file, "ImportCalendar1", QObject::tr("&Import Calendar..."), &TfrmMain::ImportCalendar1Click);
    file->addSeparator();
    add(file, "PrintMedicineList1", QObject::tr("&Print Medicine List..."),
        &TfrmMain::PrintMedicineList1Click);
    add(file, "SaveAsPdf1", QObject::tr("Save as P&DF..."), &TfrmMain::SaveAsPdf1Click);
    file->addSeparator();
    add(file, "Exit1", QObject::tr("&Close"), &TfrmMain::Exit1Click);
    // Without a notification area, closing only minimises: the program is ended from here.
    QAction* fileExit = add(file, "ExitVantrelPlanner2", QObject::tr("E&xit Vantrel Planner"),
                            &TfrmMain::ExitVantrelPlanner1Click);
    // Hidden here; buildWindow shows it only when trayAvailable() is false.
    fileExit->setVisible(false);

    QMenu* options = w->menuBar()->addMenu(QObject::tr("&Options"));
    options->setObjectName(QStringLiteral("Options1"));
    QMenu* schemes = options->addMenu(QObject::tr("Color &Scheme"));
    schemes->setObjectName(QStringLiteral("ColorScheme1"));
    // The scheme in use carries a mark: one of the four, as radio items.
    auto* inUse = new QActionGroup(schemes);
    // The four scheme items are created in menu order. Because they are checkable and share one
    // group, checking one unchecks the others.
    for (QAction* a :
         {add(schemes, "CoolBlue1", QObject::tr("Cool &Blue"), &TfrmMain::CoolBlue1Click),
          add(schemes, "GreenYellow1", QObject::tr("&Green/Yellow"), &TfrmMain::GreenYellow1Click),
          add(schemes, "PastelDefault1", QObject::tr("&Pastel"), &TfrmMain::PastelDefault1Click),
          add(schemes, "PlainGrey1", QObject::tr("G&rey"), &TfrmMain::PlainGrey1Click)}) {
        a->setCheckable(true);
        inUse->addAction(a);
    }
    add(options, "emailSettings1", QObject::tr("&email Settings"), &TfrmMain::emailSettings1Click);
    add(options, "HouseholdSync1", QObject::tr("&Household Sync..."), &TfrmMain::HouseholdSync1Click);
    add(options, "SyncWindow1", QObject::tr("S&ync Window..."), &TfrmMain::SyncWindow1Click);
    add(options, "Caregiver1", QObject::tr("&Caregiver E-mail..."), &TfrmMain::Caregiver1Click);
    add(options, "AdditionalOptions1", QObject::tr("&Additional Options..."),
        &TfrmMain::AdditionalOptions1Click);
    options->addSeparator();
    add(options, "ViewStartupPage1", QObject::tr("View &Welcome Page"), &TfrmMain::ViewStartupPage1Click);

    QMenu* links = w->menuBar()->addMenu(QObject::tr("&Links"));
    links->setObjectName(QStringLiteral("Links1"));
    link(links, "OnlineSupport1", QObject::tr("Online &Support..."), kSupportUrl);
    link(links, "OnlineForums1", QObject::tr("Online &Forums..."), kForumsUrl);
    links->addSeparator();
    link(links, "PembraHomePage1", QObject::tr("&Pembra Software Home Page"), kMakerUrl);
    link(links, "VantrelHomePage1", QObject::tr("&Vantrel Home Page"), kProductUrl);

    QMenu* help = w->menuBar()->addMenu(QObject::tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    add(help, "Contents1", QObject::tr("&Contents"), &TfrmMain::Contents1Click);
    help->addSeparator();
    add(help, "About1", QObject::tr("&About"), &TfrmMain::About1Click);

    // F10 opens the first menu, as on most desktops; Alt and a title's letter open that menu.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), w);
    f10->setObjectName(QStringLiteral("openMenus"));
    // value(0) returns null instead of reading out of range when the bar has no actions; with the
    // menus above, it is the File menu.
    QObject::connect(f10, &QShortcut::activated, w,
                     [w] { w->menuBar()->setActiveAction(w->menuBar()->actions().value(0)); });
    // The caller keeps this action to set its visibility once it knows whether a notification area
    // exists.
    return fileExit;
}

} // namespace vantrel

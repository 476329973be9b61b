// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Accessibility.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QSocketNotifier>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

TApplication* const Application = new TApplication;

// Handler errors anywhere in the layer reach the application's report. Closing the main
// form ends the application; closing any other only hides it.
TApplication::TApplication()
{
    SetExceptionReporter([](TObject* Sender) { Application->HandleException(Sender); });
    SetFormClosedHandler([](TForm* Form) {
        if (Application->MainForm() == Form)
            Application->Terminate();
    });
}

TApplication::~TApplication() = default;

namespace {

// Forms stand where their Left and Top say, which Wayland leaves to the compositor alone.
// On a session that offers X11 as well (XWayland), X11 it is, with Wayland to fall back
// on; a platform the user names (QT_QPA_PLATFORM, -platform) stays theirs.
void PreferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

QtMessageHandler qtMessageHandler = nullptr;

void EndOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qtMessageHandler(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(1);
}

// What Qt is started with offscreen: the program's name and that platform alone. The
// program has read its arguments itself, and Qt keeps a reference to these.
int offscreenArgc = 3;
char* offscreenArgv[] = {nullptr, const_cast<char*>("-platform"), const_cast<char*>("offscreen"), nullptr};

// Qt aborts when its platform cannot start (no display to open, an unknown plugin): a
// failed start-up like any other, so it ends with status 1, after Qt has said why, and
// leaves no core dump behind.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv)
{
    qtMessageHandler = qInstallMessageHandler(EndOnFatalMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtMessageHandler);
    return application;
}

// Where the program's translations are compiled in: <catalogue>_<language>.qm, the
// catalogue's name without an underscore.
const QString programTranslations = QStringLiteral(":/i18n");

// The names of the catalogues compiled in, whatever their languages.
QStringList programCatalogues()
{
    QStringList catalogues;
    for (QDirIterator it(programTranslations, QDir::Files); it.hasNext();) {
        const QString catalogue = it.nextFileInfo().completeBaseName().section(u'_', 0, 0);
        if (!catalogues.contains(catalogue))
            catalogues.append(catalogue);
    }
    return catalogues;
}

using Translators = std::vector<std::unique_ptr<QTranslator>>;

// Adds the catalogue for language, if there is one.
bool addCatalogue(Translators& translators, const QLocale& language, const QString& catalogue, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, catalogue, QStringLiteral("_"), folder))
        return false;
    translators.push_back(std::move(translator));
    return true;
}

// The program speaks the first of the user's languages it has a translation for, English
// being its own: a user who puts English before another language gets English. In the C
// locale it speaks English whatever LANGUAGE says, as gettext does. Qt's own texts (a text
// box's menu, the buttons of a message box) follow in the same language, so that a language
// the program lacks leaves every text English. None where it speaks English.
Translators userTranslators()
{
    const QLocale user = QLocale::system();
    if (user.language() == QLocale::C)
        return {};
    const QStringList catalogues = programCatalogues();
    for (const QString& name : user.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return {};
        Translators translators;
        for (const QString& catalogue : catalogues)
            addCatalogue(translators, language, catalogue, programTranslations);
        if (!translators.empty()) {
            addCatalogue(translators, language, QStringLiteral("qtbase"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return translators;
        }
    }
    return {};
}

// Into the running application, which they go with.
void installTranslators(Translators translators)
{
    for (std::unique_ptr<QTranslator>& translator : translators) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

// What the application that speaks the command line's language is started with: the
// program's name alone.
int languageArgc = 1;
char* languageArgv[] = {nullptr, nullptr};

// Qt 6.4 looks for a flatpak's mark in the runtime folder as it starts; where
// XDG_RUNTIME_DIR is not set (cron, sudo, a container), it makes a folder in /tmp instead
// and says so on standard error, though the run succeeds. Offscreen nothing else asks for
// that folder, so while Qt starts there it is shown an empty one of the program's own,
// private as the variable's folder must be, which goes again after.
class RuntimeFolderForStart {
public:
    RuntimeFolderForStart()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        folder_.emplace(QDir::tempPath() + QStringLiteral("/rgbcut-runtime-XXXXXX"));
        if (folder_->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
    }
    RuntimeFolderForStart(const RuntimeFolderForStart&) = delete;
    RuntimeFolderForStart& operator=(const RuntimeFolderForStart&) = delete;
    ~RuntimeFolderForStart()
    {
        if (folder_)
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<QTemporaryDir> folder_;
};

}  // namespace

void TApplication::InitializeLanguage(int argc, char** argv)
{
    if (QCoreApplication::instance())
        return;
    Translators translators = userTranslators();
    if (translators.empty())
        return;  // English: no application needed
    languageArgv[0] = argc > 0 ? argv[0] : const_cast<char*>("rgbcut");
    languageApplication_ = std::make_unique<QCoreApplication>(languageArgc, languageArgv);
    installTranslators(std::move(translators));
}

void TApplication::Initialize(int& argc, char** argv)
{
    // The toolkit takes over from the application that spoke the command line's language.
    languageApplication_.reset();
    if (!QCoreApplication::instance() && offscreen_) {
        offscreenArgv[0] = argc > 0 ? argv[0] : const_cast<char*>("rgbcut");
        const RuntimeFolderForStart runtimeFolder;
        ownApplication_ = StartQt(offscreenArgc, offscreenArgv);
    } else if (!QCoreApplication::instance()) {
        PreferX11();
        ownApplication_ = StartQt(argc, argv);
        EndOnTerminationSignal();
    }
    if (!translationsInstalled_) {
        installTranslators(userTranslators());
        translationsInstalled_ = true;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // Before anything asks about accessibility, which showing a form does; no screen
    // reader reads what is on no screen.
    if (!offscreen_)
        InstallAccessibility();
    TForm::HoldShowingUntilEventLoop();
    terminated_ = false;
}

// The icon named like the entry, from the desktop's icon theme where rgbcut is installed,
// else the one compiled in.
void TApplication::SetDesktopFileName(const String& DesktopFileName)
{
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QGuiApplication::setWindowIcon(QIcon::fromTheme(DesktopFileName, QIcon(":/icons/" + DesktopFileName + ".png")));
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> forgetReference)
{
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back({std::move(form), std::move(forgetReference)});
}

void TApplication::Run()
{
    ApplyShowState();
    if (!terminated_)
        QApplication::exec();
}

void TApplication::ApplyShowState()
{
    if (!mainForm_)
        return;
    switch (showState_) {
    case TShowState::Normal:
        mainForm_->SetVisible(true);
        break;
    case TShowState::Maximized:
        // A state set before the window shows comes with it (and with its mapping, if held).
        mainForm_->Widget()->setWindowState(mainForm_->Widget()->windowState() | Qt::WindowMaximized);
        mainForm_->SetVisible(true);
        break;
    case TShowState::MinimizedNoActivate:
        for (const OwnedForm& owned : forms_)
            if (owned.form->Visible()) {
                QWidget* const window = owned.form->Widget();
                window->setAttribute(Qt::WA_ShowWithoutActivating);
                window->setWindowState(window->windowState() | Qt::WindowMinimized);
                owned.form->SetVisible(true);
            }
        break;
    }
}

namespace {

// The ends of the socket pair SIGTERM's handler writes to, as a handler can do little else.
int terminationSignals[2] = {-1, -1};

void NoteTerminationSignal(int)
{
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationSignals[1], &signalled, 1);
}

}  // namespace

// Asked to end (SIGTERM: the session at logout, a service manager, kill), the program ends
// as Terminate ends it, from the event loop, however deep in dialogs: its windows closed
// in order by the toolkit, not torn down by the server under the window manager, which
// then may still be reading what the program's windows ask of it (mutter 43 ends on that
// now and then). A signal that comes before the event loop runs is handled when it does.
void TApplication::EndOnTerminationSignal()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationSignals) != 0)
        return;
    auto* const notifier = new QSocketNotifier(terminationSignals[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        endedBySignal_ = true;
        Terminate();
    });
    struct sigaction action {};
    action.sa_handler = NoteTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

int TApplication::ExitCode() const
{
    return endedBySignal_ ? 128 + SIGTERM : 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::HandleException(TObject* Sender)
{
    const std::exception_ptr error = std::current_exception();
    try {
        if (onException_)
            onException_(Sender, error);
        else if (offscreen_)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(ExceptionMessage(error)));
        else
            QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                                  ExceptionMessage(error));
    } catch (...) {
        // Reporting failed too; nothing may escape into the event loop.
    }
}

String TApplication::ExceptionMessage(std::exception_ptr E)
{
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& error) {
        return String::fromUtf8(error.what());
    } catch (...) {
        return tr("An unknown error occurred.");
    }
}

void TApplication::DestroyForms()
{
    mainForm_ = nullptr;
    // Later forms may refer to earlier ones, so free them newest first.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.forgetReference();
        owned.form.reset();
    }
}

void TApplication::Shutdown()
{
    DestroyForms();
    languageApplication_.reset();
    if (ownApplication_) {  // its translators go with it; an application we did not start keeps them
        ownApplication_.reset();
        translationsInstalled_ = false;
    }
}

void Halt(int ExitCode)
{
    Application->Shutdown();
    std::exit(ExitCode);
}
